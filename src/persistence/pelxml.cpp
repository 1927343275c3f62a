/*
 * Serializes objects to and from a minimal XML form without a DOM. Each stored class has a
 * property table. AppendProperties walks that table in WrittenOrder, emitting "<Name>value</Name>"
 * lines and recursing into owned objects. SetXML scans a body tag by tag with XMLNextTag and
 * XMLElementContent and passes each element to ApplyElement, which looks the name up ignoring
 * case. Collections write their items after their own properties and rebuild those items on
 * reading. Around this sit the text conversions, the root search, and file helpers that read,
 * write and keep copies of damaged files.
 */
#include "persistence/pelxml.h"

#include <algorithm>
#include <functional>

#include "base/lxfiles.h"
#include "base/lxlog.h"
#include "base/lxutils.h"

namespace lx {

namespace {

// Substring search from a position; long patterns (tag names taken from hostile text) use a
// skip table so that a search stays close to linear in the text.
size_t FindFrom(std::string_view text, std::string_view pattern, size_t from) {
  // A start past the end finds nothing.
  if (from > text.size()) return std::string_view::npos;
  // Short patterns use the plain library find; from 16 bytes on, a Boyer–Moore–Horspool searcher
  // is built for each call.
  if (pattern.size() < 16) return text.find(pattern, from);
  const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                              std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
  return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

bool StartsWithText(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

int HexDigit(unsigned char c) {
  // Accepts hex digits in either case; anything else gives -1.
  if (c >= '0' && c <= '9') return c - '0';
  c = AsciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Bytes written unchanged inside a string value.
bool IsPlain(unsigned char c) {
  // The plain bytes are space and '!', ',' through ';', '=', 'A' through ']', '_' and 'a' through
  // 'z'. Every other byte, including '<', '>', '&', quotes and all bytes from 128 up, is written
  // as "&#xHH;".
  return (c >= 32 && c <= 33) || (c >= 44 && c <= 59) || c == 61 || (c >= 65 && c <= 93) ||
         c == 95 || (c >= 97 && c <= 122);
}

// The text a scalar property receives: CDATA literally, otherwise decoded and trimmed.
std::string ScalarText(std::string_view content) {
  // CDATA content is kept with its surrounding blanks; other content is trimmed after decoding.
  if (StartsWithText(content, "<![CDATA[")) return XMLUnescape(content);
  return Trim(XMLUnescape(content));
}

}  // namespace

namespace xmldetail {

void AppendInt(std::string& out, int32_t v) {
  out += std::to_string(v);
}

void AppendBool(std::string& out, bool v) {
  // Written exactly as "True"/"False"; XMLStrToBool reads either back through SameText.
  out += v ? "True" : "False";
}

}  // namespace xmldetail

// ---- property tables ----

bool XMLPropertyNameLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Clearing bit 5 folds 'a'–'z' onto 'A'–'Z'. For example, "bank" and "Bet" match on 'B', then
    // 'A' < 'E', so "bank" is written first.
    const unsigned ca = static_cast<unsigned char>(a[i]) & 0xDFu;
    const unsigned cb = static_cast<unsigned char>(b[i]) & 0xDFu;
    if (ca != cb) return ca < cb;
  }
  // When one name is a prefix of the other, the shorter name sorts first.
  return a.size() < b.size();
}

const TXMLProperty* TXMLPropertyTable::Find(std::string_view name) const {
  // Searches in declaration order, so when a base class and a derived class declare the same name,
  // the base's entry wins.
  for (const TXMLProperty& p : List)
    if (SameText(p.Name, name)) return &p;
  return nullptr;
}

void TXMLPropertyTable::Add(TXMLProperty property) {
  List.push_back(std::move(property));
}

void TXMLPropertyTable::Finish() {
  Sorted.resize(List.size());
  for (size_t i = 0; i < Sorted.size(); ++i) Sorted[i] = i;
  // stable_sort keeps names that compare equal in declaration order, base entries first.
  std::stable_sort(Sorted.begin(), Sorted.end(), [this](size_t a, size_t b) {
    return XMLPropertyNameLess(List[a].Name, List[b].Name);
  });
}

// ---- text conversions ----

void XMLAppendEscaped(std::string& out, std::string_view s) {
  static constexpr char hex[] = "0123456789ABCDEF";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsPlain(c)) {
      out += ch;
    } else {
      // Uses uppercase hex: '&' becomes "&#x26;".
      const char esc[6] = {'&', '#', 'x', hex[c >> 4], hex[c & 15], ';'};
      out.append(esc, 6);
    }
  }
}

std::string XMLEscape(std::string_view s) {
  std::string out;
  // Reserves only the unescaped length; each escape grows the string by five more bytes.
  out.reserve(s.size());
  XMLAppendEscaped(out, s);
  return out;
}

std::string XMLUnescape(std::string_view s) {
  if (StartsWithText(s, "<![CDATA[")) {
    // 12 is "<![CDATA[" (9) plus "]]>" (3); a text this short has no content.
    if (s.size() <= 12) return std::string();
    return std::string(s.substr(9, s.size() - 12));
  }
  // Occurrences are decoded from the end towards the start: a decoded byte may complete an
  // occurrence that begins further left. The processed tail is kept reversed in rev, so its
  // first bytes are at the back.
  std::string rev;
  rev.reserve(s.size());
  // Example: for "&#x26;", the loop pushes ";62x#" into rev. The '&' then finds '#', 'x', '2', '6'
  // at the back of rev, drops those five bytes and pushes byte 0x26, giving "&".
  for (size_t i = s.size(); i-- > 0;) {
    const size_t n = rev.size();
    if (s[i] == '&' && n >= 5 && rev[n - 1] == '#' && rev[n - 2] == 'x') {
      const int hi = HexDigit(static_cast<unsigned char>(rev[n - 3]));
      const int lo = HexDigit(static_cast<unsigned char>(rev[n - 4]));
      if (hi >= 0 && lo >= 0) {
        rev.resize(n - 5);
        rev += static_cast<char>(hi * 16 + lo);
        continue;
      }
    }
    rev += s[i];
  }
  std::reverse(rev.begin(), rev.end());
  return rev;
}

bool XMLTryStrToInt(std::string_view s, int32_t& value) {
  int64_t v = 0;
  if (!TryStrToInt(s, v)) return false;
  // Skips a sign so the hex marker can be looked for after it.
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  const bool hex = (i < s.size() && s[i] == '$') ||
                   (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'));
  if (hex) {
    // Up to 32 bits of pattern, sign applied afterwards.
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // A hex magnitude may reach 0xFFFFFFFF: "$FFFFFFFF" is stored as the bit pattern -1, and "-$1"
    // also gives -1.
    if (magnitude > 0xFFFFFFFFull) return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  // Decimal text must fit int32, so "4294967295" is rejected even though "$FFFFFFFF" is accepted.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t XMLStrToInt(std::string_view s) {
  int32_t v = 0;
  if (!XMLTryStrToInt(s, v))
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return v;
}

bool XMLStrToBool(std::string_view s) {
  if (SameText(s, "True")) return true;
  if (SameText(s, "False")) return false;
  throw EConvertError("'" + std::string(s) + "' is not a valid Boolean value");
}

// ---- scanning ----

bool XMLNextTag(std::string_view text, size_t& pos, std::string_view& tag, size_t* tagStart) {
  if (pos >= text.size()) return false;
  // Closing tags ("/Name") and declarations come back as tags too; a '<' without a later '>' ends
  // the scan.
  const size_t lt = text.find('<', pos);
  if (lt == std::string_view::npos) return false;
  const size_t gt = text.find('>', lt + 1);
  if (gt == std::string_view::npos) return false;
  // The tag excludes the brackets, and pos moves past '>' so that the next call continues after
  // it.
  tag = text.substr(lt + 1, gt - lt - 1);
  if (tagStart) *tagStart = lt;
  pos = gt + 1;
  return true;
}

bool XMLElementContent(std::string_view text, std::string_view name, size_t& pos,
                       std::string_view& content) {
  // Only a bare "<name>" and "</name>" match, byte for byte; a tag with attributes, or one in a
  // different case, is not this element.
  std::string open;
  open.reserve(name.size() + 2);
  open += '<';
  open += name;
  open += '>';
  std::string close;
  close.reserve(name.size() + 3);
  close += "</";
  close += name;
  close += '>';

  // The search starts at pos, which callers set to the start of the tag just read, so it finds
  // that same opening tag.
  const size_t o = FindFrom(text, open, pos);
  if (o == std::string_view::npos) return false;
  const size_t start = o + open.size();
  size_t scan = start;
  size_t nextOpen = FindFrom(text, open, start);  // kept across rounds: each byte is searched once
  // levels counts opens not yet closed. In "<a><a></a></a>", the first close at 6 follows the
  // inner open at 3, so levels goes to 2 and back to 1; the second close brings it to 0, and the
  // content is "<a></a>".
  int64_t levels = 1;
  for (;;) {
    const size_t c = FindFrom(text, close, scan);
    if (c == std::string_view::npos) return false;
    // Every opening tag that ends before this close nests one level deeper.
    while (nextOpen != std::string_view::npos && nextOpen + open.size() <= c) {
      ++levels;
      nextOpen = FindFrom(text, open, nextOpen + open.size());
    }
    if (--levels == 0) {
      content = text.substr(start, c - start);
      pos = c + close.size();
      return true;
    }
    scan = c + close.size();
    // Skips a pending open that lies before the new scan point.
    if (nextOpen != std::string_view::npos && nextOpen < scan)
      nextOpen = FindFrom(text, open, scan);
  }
}

std::string_view XMLFindRoot(std::string_view text, std::string_view elementName) {
  size_t pos = 0;
  // Skips a DOCTYPE internal subset up to its "]>"; without "]>", scanning starts at 0.
  const size_t doctype = text.find("<!DOCTYPE ");
  if (doctype != std::string_view::npos) {
    const size_t end = text.find("]>", doctype + 10);
    if (end != std::string_view::npos) pos = end + 2;
  }
  std::string_view tag;
  size_t tagStart = 0;
  while (XMLNextTag(text, pos, tag, &tagStart)) {
    if (StartsWithText(tag, "?xml")) continue;
    std::string_view content;
    size_t after = tagStart;
    // An element that cannot be balanced ends the search with no root found.
    if (!XMLElementContent(text, tag, after, content)) break;
    if (SameText(tag, elementName)) return content;
    pos = after;
  }
  // A default view has null data(). StoredTextHasRoot uses this to tell "no root" from a root that
  // is present but empty, since such content still points into text.
  return std::string_view();
}

void KeepDamagedFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return;
  // Copies are named ".damaged", ".damaged2", up to ".damaged999"; when all of these hold other
  // bytes, nothing is kept.
  for (int32_t n = 1; n < 1000; ++n) {
    const std::string copy = path + ".damaged" + (n > 1 ? std::to_string(n) : std::string());
    if (FileExists(copy)) {
      // The same damage seen again (a file that was never saved over) needs no second copy.
      if (ReadWholeFile(copy) == bytes) return;
      continue;
    }
    // The INFO line is logged only when the copy was written.
    if (WriteFileAtomic(copy, *bytes)) Log("INFO: Damaged file kept as " + copy);
    return;
  }
}

bool StoredTextHasRoot(std::string_view text, std::string_view elementName) {
  // Blank-only text counts as whole, because it holds nothing to lose.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
  return XMLFindRoot(text, elementName).data() != nullptr;
}

bool XMLFileExists(const std::string& path) {
  return FileExists(path);
}

std::string XMLReadFile(const std::string& path) {
  bool missing = false;
  std::optional<std::string> bytes = ReadWholeFile(path, &missing);
  if (!bytes) {
    if (missing) return std::string();
    throw ELxError("Cannot open file \"" + path + "\". " + LastFileError());
  }
  // Everything from the first NUL byte on is dropped.
  const size_t nul = bytes->find('\0');
  if (nul != std::string::npos) bytes->resize(nul);
  return std::move(*bytes);
}

// ---- objects ----

const TXMLPropertyTable& TXMLPersistent::StoredProperties() {
  // This empty table is where every Build chain starts.
  static const TXMLPropertyTable empty;
  return empty;
}

std::string TXMLPersistent::GetXML() const {
  std::string out;
  AppendXML(out);
  return out;
}

void TXMLPersistent::AppendXML(std::string& out) const {
  AppendProperties(out);
}

void TXMLPersistent::AppendProperties(std::string& out) const {
  const TXMLPropertyTable& table = Properties();
  for (const size_t index : table.WrittenOrder()) {
    const TXMLProperty& p = table.Entries()[index];
    out += '<';
    out += p.Name;
    out += '>';
    if (p.Kind == TXMLPropertyKind::Object) {
      // A null target writes an empty element, which ApplyElement ignores on reading.
      if (const TXMLPersistent* target = p.Target(*this)) target->AppendXML(out);
    } else {
      p.Write(*this, out);
    }
    out += "</";
    out += p.Name;
    out += ">\r\n";
  }
}

void TXMLPersistent::ApplyElement(std::string_view name, std::string_view content) {
  const TXMLProperty* p = Properties().Find(name);
  // Unknown names and empty contents are ignored, so "<Name></Name>" leaves the current value
  // unchanged rather than clearing it.
  if (!p || content.empty()) return;
  if (p->Kind == TXMLPropertyKind::Object) {
    TXMLPersistent* target = p->Target(*this);
    if (!target) return;
    try {
      // An owned object is read in place and is never replaced.
      target->SetXML(content);
    } catch (const std::exception& e) {
      // Wraps the inner message, adding the property name so the failing element can be found.
      throw EXMLException("(" + std::string(e.what()) + ")Error with property - " + p->Name);
    }
    return;
  }
  // A property with no setter is written but never read back.
  if (!p->Assign) return;
  try {
    p->Assign(*this, ScalarText(content));
  } catch (const std::exception& e) {
    throw EXMLException("(" + std::string(e.what()) + ")Error Processing XML - " +
                        std::string(name));
  }
}

void TXMLPersistent::SetXML(std::string_view body) {
  size_t pos = 0;
  std::string_view tag;
  size_t tagStart = 0;
  while (XMLNextTag(body, pos, tag, &tagStart)) {
    std::string_view content;
    size_t after = tagStart;
    // An element that cannot be balanced stops reading; the elements already applied stay.
    if (!XMLElementContent(body, tag, after, content)) return;
    ApplyElement(tag, content);
    pos = after;
  }
}

void TXMLPersistent::LoadDocument(std::string_view text) {
  // Without a root, the body is empty: a plain object keeps its values, while a collection is
  // cleared.
  SetXML(XMLFindRoot(text, ElementName()));
}

std::string TXMLPersistent::Document(std::string_view prefix) const {
  const std::string name = ElementName();
  std::string out(prefix);
  out += '<';
  out += name;
  out += '>';
  AppendXML(out);
  out += "</";
  out += name;
  out += '>';
  return out;
}

void TXMLPersistent::SaveDocument(const std::string& path, std::string_view prefix) const {
  // Any write failure becomes an ELxError naming the path.
  if (!WriteFileAtomic(path, Document(prefix)))
    throw ELxError("Cannot create file \"" + path + "\"");
}

// ---- collections ----

TXMLCollection::~TXMLCollection() {
  Clear();
}

TXMLCollectionItem* TXMLCollection::Add() {
  // Create allocates the item, and the unique_ptr in List takes ownership of it.
  List.emplace_back(ItemClass.Create(this));
  return List.back().get();
}

TXMLCollectionItem* TXMLCollection::Items(int32_t index) const {
  // Indexes outside 0 to Count()-1 raise ELxError.
  if (index < 0 || index >= Count())
    throw ELxError("List index out of bounds (" + std::to_string(index) + ")");
  return List[static_cast<size_t>(index)].get();
}

void TXMLCollection::Delete(int32_t index) {
  if (index < 0 || index >= Count())
    throw ELxError("List index out of bounds (" + std::to_string(index) + ")");
  List.erase(List.begin() + index);
}

// Items are freed by popping from the back, last item first.
void TXMLCollection::Clear() {
  // Last item first, as every owner frees what it owns.
  while (!List.empty()) List.pop_back();
}

void TXMLCollection::AppendXML(std::string& out) const {
  // The collection's own properties come first, then each item wrapped in its item element.
  AppendProperties(out);
  const std::string& item = ItemClass.ElementName;
  for (const auto& p : List) {
    out += '<';
    out += item;
    out += '>';
    p->AppendXML(out);
    out += "</";
    out += item;
    out += ">\r\n";
  }
}

void TXMLCollection::SetXML(std::string_view body) {
  // Reading replaces the items instead of merging with them.
  Clear();
  size_t pos = 0;
  std::string_view tag;
  size_t tagStart = 0;
  while (XMLNextTag(body, pos, tag, &tagStart)) {
    std::string_view content;
    size_t after = tagStart;
    if (!XMLElementContent(body, tag, after, content)) return;
    // Item tags must match the item element name exactly; any other tag goes to ApplyElement,
    // which ignores case.
    if (tag == ItemClass.ElementName)
      Add()->SetXML(content);
    else
      ApplyElement(tag, content);
    pos = after;
  }
}

}  // namespace lx
