#include "programfingerprint.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "base/lxfiles.h"

namespace helpgen {

namespace {

// 64-bit FNV-1a.
struct THash {
  uint64_t Value = 0xcbf29ce484222325ull;
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) Value = (Value ^ p[i]) * 0x100000001b3ull;
  }
  void Add(const std::string& s) { Add(s.data(), s.size() + 1); }
};

// The sections of the executable that are loaded into memory, build identifier aside: the code
// and data the program runs with. False for a file that is not a 64-bit ELF file.
bool AddLoadedSections(const std::string& file, THash& hash) {
  if (file.size() < sizeof(Elf64_Ehdr)) return false;
  Elf64_Ehdr eh;
  std::memcpy(&eh, file.data(), sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff > file.size() ||
      eh.e_shnum > (file.size() - eh.e_shoff) / sizeof(Elf64_Shdr))
    return false;
  for (size_t i = 0; i < eh.e_shnum; ++i) {
    Elf64_Shdr sh;
    std::memcpy(&sh, file.data() + eh.e_shoff + i * sizeof sh, sizeof sh);
    if (!(sh.sh_flags & SHF_ALLOC) || sh.sh_type == SHT_NOTE) continue;
    hash.Add(&sh.sh_addr, sizeof sh.sh_addr);
    hash.Add(&sh.sh_size, sizeof sh.sh_size);
    if (sh.sh_type == SHT_NOBITS) continue;
    if (sh.sh_offset > file.size() || sh.sh_size > file.size() - sh.sh_offset) return false;
    hash.Add(file.data() + sh.sh_offset, sh.sh_size);
  }
  return true;
}

// The GNU build identifier of a loaded shared library (a hash its linker made of the whole
// library), or its name when it has none.
int AddLibrary(dl_phdr_info* info, size_t, void* data) {
  auto& hash = *static_cast<THash*>(data);
  const std::string name = info->dlpi_name ? info->dlpi_name : "";
  if (name.empty()) return 0;  // the program itself
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const auto* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
    const char* end = p + ph.p_memsz;
    while (p + sizeof(ElfW(Nhdr)) <= end) {
      ElfW(Nhdr) note;
      std::memcpy(&note, p, sizeof note);
      const char* desc = p + sizeof note + ((note.n_namesz + 3) & ~3u);
      if (note.n_type == NT_GNU_BUILD_ID && desc + note.n_descsz <= end) {
        hash.Add(desc, note.n_descsz);
        return 0;
      }
      p = desc + ((note.n_descsz + 3) & ~3u);
    }
  }
  hash.Add(name);
  return 0;
}

}  // namespace

std::string ProgramFingerprint() {
  const std::optional<std::string> file = lx::ReadWholeFile("/proc/self/exe");
  THash hash;
  if (!file || !AddLoadedSections(*file, hash)) return "";
  dl_iterate_phdr(AddLibrary, &hash);
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash.Value));
  return out;
}

}  // namespace helpgen
