// The archive reader and writer. The reader works on a byte source (a file read with pread, or an
// image in memory) and checks every stated size against what the source holds before it reads
// or allocates anything.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>

#include "base/lxfiles.h"
#include "base/lxutils.h"
#include "shell/lxresources.h"

namespace lx {

// A stored record of the largest accepted size may be a little larger than its data.
constexpr int64_t maxStoredSize = static_cast<int64_t>(arcMaxRecordSize) * 2;
// Deflate cannot expand data by more than about 1032 to 1: a record claiming more is corrupt.
constexpr int64_t maxDeflateRatio = 1032;

// Bytes of known size at random offsets. The table parser and the record reader use it, so files
// and memory images share one code path.
class TByteSource {
 public:
  virtual ~TByteSource() = default;
  virtual int64_t Size() const = 0;
  // Exactly n bytes at offset, or false.
  virtual bool ReadAt(int64_t offset, void* dst, size_t n) const = 0;
};

class TMemorySource : public TByteSource {
 public:
  explicit TMemorySource(std::string_view image) : Image(image) {}
  int64_t Size() const override { return static_cast<int64_t>(Image.size()); }
  // The offset is checked before Image.size() - offset is formed, so the subtraction cannot wrap.
  // For example, a 32-byte image accepts offset 32 with n 0 but refuses offset 30 with n 4.
  bool ReadAt(int64_t offset, void* dst, size_t n) const override {
    if (offset < 0 || static_cast<uint64_t>(offset) > Image.size() ||
        n > Image.size() - static_cast<size_t>(offset))
      return false;
    if (n) std::memcpy(dst, Image.data() + offset, n);
    return true;
  }

 private:
  std::string_view Image;
};

// Holds the file open read-only for the object's lifetime. A missing file, a failed fstat or a
// file that is not a regular file leaves Fd at -1, and IsOpen is then false.
class TFileSource : public TByteSource {
 public:
  explicit TFileSource(const std::string& path) {
    Fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (Fd >= 0 && (fstat(Fd, &st) != 0 || !S_ISREG(st.st_mode))) {
      close(Fd);
      Fd = -1;
    }
    if (Fd >= 0) {
      FSize = st.st_size;
      // The device, inode, size and modification time identify this exact file. TLxArchive::Read
      // compares them with TableOf to notice a replaced or rewritten archive.
      Id = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec)};
    }
  }
  ~TFileSource() override {
    if (Fd >= 0) close(Fd);
  }
  TFileSource(const TFileSource&) = delete;
  TFileSource& operator=(const TFileSource&) = delete;
  bool IsOpen() const { return Fd >= 0; }
  const TLxArchiveFileId& FileId() const { return Id; }
  int64_t Size() const override { return FSize; }
  bool ReadAt(int64_t offset, void* dst, size_t n) const override {
    // Bounds are checked against the size seen at open. If the file shrinks afterwards, pread
    // returns 0 early and the read fails.
    if (offset < 0 || offset > FSize || static_cast<int64_t>(n) > FSize - offset) return false;
    auto* p = static_cast<char*>(dst);
    while (n > 0) {
      const ssize_t got = pread(Fd, p, n, offset);
      // An interrupted pread is retried; end of file or any other error fails the whole read.
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      p += got;
      n -= static_cast<size_t>(got);
      offset += got;
    }
    return true;
  }

 private:
  int Fd = -1;
  int64_t FSize = 0;
  TLxArchiveFileId Id;
};

namespace {

// A file read through a window of a few hundred kilobytes: the table's many small fields cost
// one system call per window instead of four per record.
class TTableSource : public TByteSource {
 public:
  // Keeps a reference to the file, so it must not outlive the source it wraps.
  explicit TTableSource(const TByteSource& file) : File(file) {}
  int64_t Size() const override { return File.Size(); }
  bool ReadAt(int64_t offset, void* dst, size_t n) const override {
    if (offset < 0 || offset > Size() || static_cast<int64_t>(n) > Size() - offset) return false;
    // Reads larger than the window go straight to the file and leave the window as it is.
    if (n > windowSize) return File.ReadAt(offset, dst, n);
    // On a miss the window is refilled starting at offset. In a 300 KB file, a read at 200 KB
    // loads the last 100 KB; the bounds check above guarantees that n fits.
    if (offset < Start ||
        offset + static_cast<int64_t>(n) > Start + static_cast<int64_t>(Window.size())) {
      Start = offset;
      Window.resize(static_cast<size_t>(std::min<int64_t>(windowSize, Size() - offset)));
      if (!File.ReadAt(Start, Window.data(), Window.size())) {
        // Emptying the window makes the next call refill it rather than serve bytes from a failed
        // read.
        Window.clear();
        return false;
      }
    }
    if (n) std::memcpy(dst, Window.data() + (offset - Start), n);
    return true;
  }

 private:
  static constexpr size_t windowSize = 256 * 1024;
  const TByteSource& File;
  mutable int64_t Start = 0;
  mutable std::string Window;
};

// Little-endian assembly, independent of the host's byte order.
uint32_t U32At(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The bits are reinterpreted as a signed value, so 0xFFFFFFFF becomes -1; callers refuse negative
// lengths and offsets.
int32_t I32At(const unsigned char* p) {
  return static_cast<int32_t>(U32At(p));
}

uint64_t U64At(const unsigned char* p) {
  return static_cast<uint64_t>(U32At(p)) | (static_cast<uint64_t>(U32At(p + 4)) << 32);
}

void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, uint64_t v) {
  PutU32(out, static_cast<uint32_t>(v));
  PutU32(out, static_cast<uint32_t>(v >> 32));
}

// Fills a local list and moves it into records only on success, so every error return leaves
// records empty.
int32_t ParseTable(const TByteSource& src, std::vector<TLxArchiveRecord>& records) {
  records.clear();
  const int64_t size = src.Size();
  unsigned char header[arcHeaderSize];
  if (!src.ReadAt(0, header, sizeof header)) return arcReadError;
  const uint32_t count = U32At(header + 4);
  const int64_t tableOffset = U32At(header + 8);
  // The table offset comes from the header and must lie within the source.
  if (tableOffset > size) return arcReadError;
  // Every table entry takes at least eight bytes: a count the file cannot hold is refused
  // before anything is reserved for it.
  if (static_cast<int64_t>(count) > (size - tableOffset) / 8) return arcReadError;
  std::vector<TLxArchiveRecord> list;
  list.reserve(count);
  int64_t pos = tableOffset;
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char word[4];
    if (!src.ReadAt(pos, word, 4)) return arcReadError;
    pos += 4;
    const int32_t nameLength = I32At(word);
    // A name length may not exceed the bytes left after it, so a huge or negative stated length is
    // refused before any resize.
    if (nameLength < 0 || nameLength > size - pos) return arcReadError;
    TLxArchiveRecord record;
    record.Name.resize(static_cast<size_t>(nameLength));
    if (!src.ReadAt(pos, record.Name.data(), record.Name.size())) return arcReadError;
    pos += nameLength;
    if (!src.ReadAt(pos, word, 4)) return arcReadError;
    pos += 4;
    record.Offset = I32At(word);
    unsigned char rh[arcRecordHeaderSize];
    // Every record header is read while parsing, so an entry pointing past the end fails the whole
    // table, not just a later Read.
    if (record.Offset < 0 || !src.ReadAt(record.Offset, rh, sizeof rh)) return arcReadError;
    // Record header: type at byte 0, uncompressed size at 2, stored size at 6, CRC at 10, date at
    // 14, 22 bytes in all.
    record.RecordType = static_cast<uint16_t>(rh[0] | (rh[1] << 8));
    record.UncompressedSize = I32At(rh + 2);
    record.StoredSize = I32At(rh + 6);
    record.Crc = U32At(rh + 10);
    // The eight bytes are taken as the raw bits of a double, as EncodeArchive writes them.
    record.Date = std::bit_cast<double>(U64At(rh + 14));
    list.push_back(std::move(record));
  }
  records = std::move(list);
  return arcOk;
}

// Linear, case-insensitive search returning the first match, like the first-wins Index of
// TLxArchive.
int32_t FindIn(const std::vector<TLxArchiveRecord>& records, const std::string& name) {
  for (size_t i = 0; i < records.size(); ++i)
    if (SameText(records[i].Name, name)) return static_cast<int32_t>(i);
  return -1;
}

// Inflates exactly expected bytes from one complete zlib stream.
bool InflateExact(const std::string& stored, int32_t expected, std::string& out) {
  // One byte more than expected: a stream that yields more data fills it and is refused.
  out.assign(static_cast<size_t>(expected) + 1, '\0');
  z_stream zs{};
  // Output is given room once and Z_FINISH asks for everything; running out of room ends the loop
  // with an error code rather than Z_STREAM_END.
  if (inflateInit(&zs) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
  zs.avail_in = static_cast<uInt>(stored.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc;
  do {
    rc = inflate(&zs, Z_FINISH);
  } while (rc == Z_OK);
  const uLong produced = zs.total_out;
  inflateEnd(&zs);
  // Both tests are needed. A truncated stream never reaches Z_STREAM_END, and an over-long one
  // produces expected + 1 bytes.
  if (rc != Z_STREAM_END || produced != static_cast<uLong>(expected)) return false;
  out.resize(static_cast<size_t>(expected));
  return true;
}

// Reads the data of one record of the table (its stored bytes inflated and checked).
int32_t ReadRecordData(const TByteSource& src, const TLxArchiveRecord& r,
                       std::string& destination) {
  // Worked out in 64 bits, so an offset near the int32 maximum plus the 22-byte header cannot
  // overflow.
  const int64_t dataOffset =
      static_cast<int64_t>(r.Offset) + static_cast<int64_t>(arcRecordHeaderSize);
  // Sizes that cannot be true mark the record corrupt before anything is allocated for them.
  if (r.UncompressedSize < 0 || r.UncompressedSize > arcMaxRecordSize || r.StoredSize < 0 ||
      r.StoredSize > maxStoredSize || r.StoredSize > src.Size() - dataOffset ||
      r.UncompressedSize > static_cast<int64_t>(r.StoredSize) * maxDeflateRatio + 1024)
    return arcInflateError;
  std::string stored(static_cast<size_t>(r.StoredSize), '\0');
  if (!src.ReadAt(dataOffset, stored.data(), stored.size())) return arcReadError;
  std::string data;
  if (!InflateExact(stored, r.UncompressedSize, data)) return arcInflateError;
  // The CRC covers the inflated data, not the stored bytes.
  if (ArchiveCrc32(data) != r.Crc) return arcCrcError;
  // Destination is touched only after every check passes, so a failed read leaves it unchanged.
  destination += data;
  return arcOk;
}

// A memory image keeps no table, so each call parses the whole table again before searching it.
int32_t ReadRecord(const TByteSource& src, const std::string& name, std::string& destination) {
  std::vector<TLxArchiveRecord> records;
  const int32_t rc = ParseTable(src, records);
  if (rc != arcOk) return rc;
  const int32_t index = FindIn(records, name);
  if (index < 0) return arcNotFound;
  return ReadRecordData(src, records[static_cast<size_t>(index)], destination);
}

}  // namespace

// The zlib length parameter is a uInt, so large data is fed in 1 GiB chunks; the seed is 0, so
// empty data gives 0.
uint32_t ArchiveCrc32(std::string_view data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* p = reinterpret_cast<const Bytef*>(data.data());
  size_t left = data.size();
  while (left > 0) {
    const uInt chunk = left > (1u << 30) ? (1u << 30) : static_cast<uInt>(left);
    crc = crc32(crc, p, chunk);
    p += chunk;
    left -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

int32_t ParseArchiveTable(std::string_view image, std::vector<TLxArchiveRecord>& records) {
  return ParseTable(TMemorySource(image), records);
}

int32_t ReadArchiveRecord(std::string_view image, const std::string& name,
                          std::string& destination) {
  return ReadRecord(TMemorySource(image), name, destination);
}

TLxArchive::TLxArchive(std::string fileName) : FFileName(std::move(fileName)) {}

int32_t TLxArchive::Open() {
  // Close comes first, so a failed Open leaves no records.
  Close();
  struct stat st {};
  if (stat(FFileName.c_str(), &st) != 0) {
    // Only a file that does not exist is created; any other stat failure is reported as an open
    // error.
    if (errno != ENOENT) return arcOpenError;
    // A missing archive is created empty and is then open with no records.
    if (!WriteFileAtomic(FFileName, EncodeArchive({}))) return arcCreateError;
    return arcOk;
  }
  TFileSource file(FFileName);
  if (!file.IsOpen()) return arcOpenError;
  return LoadTable(file);
}

// Const because it only refreshes the mutable cache. TableOf is set before parsing, so a file
// whose table fails to parse is not parsed again until it changes; until then Reads answer
// arcNotFound.
int32_t TLxArchive::LoadTable(const TFileSource& file) const {
  Records.clear();
  Index.clear();
  TableOf = file.FileId();
  // The window wrapper turns the table's many small reads into a few large ones.
  const int32_t rc = ParseTable(TTableSource(file), Records);
  if (rc != arcOk) return rc;
  Index.reserve(Records.size());
  for (size_t i = 0; i < Records.size(); ++i)
    Index.emplace(LowerCase(Records[i].Name), static_cast<int32_t>(i));  // the first one wins
  return arcOk;
}

void TLxArchive::Close() {
  Records.clear();
  Index.clear();
  TableOf = {};
}

int32_t TLxArchive::Find(const std::string& name) const {
  // Keys are stored lower-cased, so lower-casing the query makes the lookup ignore ASCII case.
  const auto it = Index.find(LowerCase(name));
  return it == Index.end() ? -1 : it->second;
}

int32_t TLxArchive::Read(const std::string& name, std::string& destination) const {
  // Each Read opens the file again. The identity of this descriptor decides whether the cached
  // table is still valid.
  TFileSource src(FFileName);
  if (!src.IsOpen()) return arcOpenError;
  // The table is kept from the last reading; a file replaced since then is read anew.
  if (!(src.FileId() == TableOf)) {
    const int32_t rc = LoadTable(src);
    if (rc != arcOk) return rc;
  }
  const int32_t index = Find(name);
  if (index < 0) return arcNotFound;
  // The record is read through the same descriptor whose identity was just checked, so the table
  // and the data come from one file.
  return ReadRecordData(src, Records[static_cast<size_t>(index)], destination);
}

// Works in two passes: it compresses every record first so that its stored size is known, then
// lays out the offsets.
std::string EncodeArchive(const std::vector<TLxArchiveSource>& records, int level) {
  constexpr int64_t limit = std::numeric_limits<int32_t>::max();
  std::string table;
  std::string body;
  std::vector<std::string> packed;
  packed.reserve(records.size());
  int64_t tableSize = 0;
  for (const TLxArchiveSource& r : records) {
    // The format stores lengths as 32-bit fields, so larger names or data cannot be written.
    if (r.Name.size() > static_cast<size_t>(limit) || r.Data.size() > static_cast<size_t>(limit))
      return std::string();
    // A table entry takes a 4-byte length, the name and a 4-byte offset: 8 + name length.
    tableSize += 8 + static_cast<int64_t>(r.Name.size());
    // compressBound gives the worst-case size; compress2 then updates bound to the actual length.
    uLongf bound = compressBound(static_cast<uLong>(r.Data.size()));
    std::string z(bound, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &bound,
                  reinterpret_cast<const Bytef*>(r.Data.data()), static_cast<uLong>(r.Data.size()),
                  level) != Z_OK)
      return std::string();
    z.resize(bound);
    packed.push_back(std::move(z));
  }
  // Header, then the table, then the records in table order.
  int64_t offset = static_cast<int64_t>(arcHeaderSize) + tableSize;
  for (size_t i = 0; i < records.size(); ++i) {
    const TLxArchiveSource& r = records[i];
    // Example: two records named "a" and "bc" give a table of 9 + 10 = 19 bytes, so the first
    // record starts at 51, and the next 22 + its packed size later.
    if (offset > limit) return std::string();
    PutU32(table, static_cast<uint32_t>(r.Name.size()));
    table += r.Name;
    PutU32(table, static_cast<uint32_t>(offset));
    PutU16(body, r.RecordType);
    PutU32(body, static_cast<uint32_t>(r.Data.size()));
    PutU32(body, static_cast<uint32_t>(packed[i].size()));
    PutU32(body, ArchiveCrc32(r.Data));
    PutU64(body, std::bit_cast<uint64_t>(r.Date));
    body += packed[i];
    offset += static_cast<int64_t>(arcRecordHeaderSize + packed[i].size());
  }
  std::string out = "vovi";
  PutU32(out, static_cast<uint32_t>(records.size()));
  // The table always follows the header directly, at offset 32.
  PutU32(out, static_cast<uint32_t>(arcHeaderSize));
  // Twelve bytes have been written so far; twenty zero bytes complete the 32-byte header.
  out.append(arcHeaderSize - out.size(), '\0');
  out += table;
  out += body;
  return out;
}

// Example: 43200 seconds gives 25569.5, half a day after the epoch's day number.
double ArchiveDateOf(int64_t unixSeconds) {
  // 1970-01-01 is day 25569 after 1899-12-30.
  return 25569.0 + static_cast<double>(unixSeconds) / 86400.0;
}

bool IsSafeRecordName(const std::string& name) {
  // '/' is refused outright because OverridePath turns backslashes into '/', which the file system
  // treats as a separator.
  if (name.empty() || name.find('\0') != std::string::npos || name.find('/') != std::string::npos)
    return false;
  size_t start = 0;
  for (;;) {
    // Walks the components between backslashes. "A\..\B" fails at "..", while "A\.b" and "A\\B"
    // (with an empty component) pass.
    const size_t end = name.find('\\', start);
    const std::string_view part = std::string_view(name).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "." || part == "..") return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace lx
