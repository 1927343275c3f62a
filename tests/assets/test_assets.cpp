// The installation data the build made: both archives hold every record the game asks for, and
// every picture, sound, piece of music and font in them is well formed and sensible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/lxfiles.h"
#include "shell/lxbitmap.h"
#include "shell/lxfontrecord.h"
#include "shell/lxresources.h"

namespace lx {
namespace {

const std::string kDist = std::string(TESSARO_BUILD_DIR) + "/dist/Data/";

// Loads a whole archive file into image and parses its record table. A missing file or a failed
// parse leaves records empty, which the tests that assert a non-empty archive report. byName maps
// each exact record name to its index; if a name repeats, the later index wins.
struct Archive {
  std::string image;
  std::vector<TLxArchiveRecord> records;
  std::map<std::string, size_t> byName;  // exact names

  explicit Archive(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return;
    image = *bytes;
    // A failed parse is cleared so that no test walks a partly read table.
    if (ParseArchiveTable(image, records) != arcOk) records.clear();
    for (size_t i = 0; i < records.size(); ++i) byName[records[i].Name] = i;
  }
  // A record that cannot be read is recorded as a non-fatal failure naming it, so a loop over
  // records goes on to the rest.
  std::string Read(const std::string& name) const {
    std::string out;
    EXPECT_EQ(ReadArchiveRecord(image, name, out), arcOk) << name;
    return out;
  }
};

// A function-local static built on first use and shared by every test, so each archive is read and
// parsed once per run. The pointer is never deleted, so the reference stays valid until exit.
const Archive& Pak() {
  static const Archive* pak = new Archive(kDist + "Pak/default.lxr");
  return *pak;
}
const Archive& Fonts() {
  static const Archive* fonts = new Archive(kDist + "fonts.lxr");
  return *fonts;
}

// Names the back and faces 1 to 54, plus a _WILD face for each of cards 1 to 52 whose rank, (card
// - 1) % 13 + 1, equals wildRank. With wildRank 2, cards 2, 15, 28 and 41 get one, giving 1 + 54 +
// 4 = 59 names. Cards 53 and 54 never do.
std::vector<std::string> CardNames(const std::string& set, int wildRank) {
  std::vector<std::string> names{set + "\\CARD_BACK_1.bmp"};
  for (int card = 1; card <= 54; ++card) {
    names.push_back(set + "\\CARD_" + std::to_string(card) + ".bmp");
    if (card <= 52 && (card - 1) % 13 + 1 == wildRank)
      names.push_back(set + "\\CARD_" + std::to_string(card) + "_WILD.bmp");
  }
  return names;
}

// Gives 6 + 3 + 6 + 3 + 3 + 1 = 22 reel pictures per set, each kind numbered from 1.
std::vector<std::string> ReelNames(const std::string& set) {
  std::vector<std::string> names;
  auto add = [&](const std::string& kind, int n) {
    for (int i = 1; i <= n; ++i)
      names.push_back(set + "\\REELITEM_" + kind + "_" + std::to_string(i) + ".bmp");
  };
  add("NORMAL", 6);
  add("CHERRY", 3);
  add("BAR", 6);
  add("SEVEN", 3);
  add("EMPTY", 3);
  add("BONUS", 1);
  return names;
}

// The loudness test requires every one of these to be present and to parse, not just most of them.
const char* const kSounds[] = {
    "SND_AUTOHOLD",    "SND_BET",           "SND_DEAL",        "SND_DRAW",          "SND_DUPLOSE",
    "SND_DUPWIN",      "SND_DUPWINSPECIAL", "SND_DUPWINEND",   "SND_FIREWORKS",     "SND_HOLD",
    "SND_JACKPOTADD",  "SND_MENU",          "SND_SLOTBAR",     "SND_SLOTBONUSDOWN", "SND_SLOTNOWIN",
    "SND_SLOTPOOLADD", "SND_SLOTSPIN",      "SND_SLOTSPINEND", "SND_SLOTWIN",       "SND_WIN",
    "SND_WINBIG",      "SND_WINJACKPOT",    "SND_WINPRE"};
const char* const kMusic[] = {"MAIN_1", "JAZZ_1", "ROCK_1", "ROCK_2", "ROCK_3", "POP_1", "POP_2"};

TEST(InstallationData, DefaultArchiveHoldsEveryRecordTheGameNames) {
  ASSERT_FALSE(Pak().records.empty()) << "no default.lxr at " << kDist;
  std::vector<std::string> want;
  // The wild rank is 2 in both standard card sets and 7 in the fruit set.
  for (auto [set, wild] : {std::pair{"CardSet1", 2}, {"CardSet2", 2}, {"CardSetFruit", 7}}) {
    auto cards = CardNames(set, wild);
    want.insert(want.end(), cards.begin(), cards.end());
  }
  for (const char* set : {"ReelsFruits", "ReelsMusic", "ReelsVegas"}) {
    auto reels = ReelNames(set);
    want.insert(want.end(), reels.begin(), reels.end());
  }
  for (const char* name :
       {"BTN_ALL", "CB_ALL", "CB_ALL_checked", "MENU_ALL", "MENUITEM_ALL", "TSBTN_ALL",
        "BTN_SCROLLUP", "BTN_SCROLLDOWN", "IMG_FRAME", "IMG_TASKBAR", "IMG_WINDOWLOGO",
        "IMG_WINDOWLOGO_2", "background", "img_jackpotstage", "img_dealstage", "img_dupbar"})
    want.push_back(std::string("COMMON\\") + name + ".bmp");
  for (const char* name : {"IMG", "IMG_2", "IMG_3", "IMG_11"})
    want.push_back(std::string("SERIES\\S_3\\") + name + ".bmp");
  for (const char* name : {"PAR_STAR1", "PAR_STAR2", "PAR_STAR3"})
    want.push_back(std::string("EFFECTS\\") + name + ".bmp");
  for (const char* name : {"IMG_PLAYER", "IMG_PLAYER_2", "IMG_PLAYER_8"})
    want.push_back(std::string("Players\\") + name + ".bmp");
  for (const char* s : kSounds) want.push_back(std::string("Sounds\\") + s + ".wav");
  for (const char* m : kMusic) want.push_back(std::string("Sounds\\music_") + m + ".mid");
  // Checks names only, so each missing record is reported by name without also failing a read.
  for (const auto& name : want) EXPECT_TRUE(Pak().byName.count(name)) << "missing " << name;
}

// Reads every record of both archives through Read, which fails on any status other than arcOk. It
// then checks that the inflated length equals the size the table declares.
TEST(InstallationData, EveryRecordInflatesAndMatchesItsCrc) {
  for (const auto* archive : {&Pak(), &Fonts()})
    for (const auto& r : archive->records) {
      std::string data = archive->Read(r.Name);
      EXPECT_EQ(static_cast<int32_t>(data.size()), r.UncompressedSize) << r.Name;
    }
}

// ------------------------------------------------------------------ pictures

bool EndsWith(const std::string& s, const std::string& tail) {
  // The length check comes first, so the subtraction cannot wrap for a short string.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool StartsWith(const std::string& s, const std::string& head) {
  // rfind starting at 0 can only match at position 0, so this is a prefix test.
  return s.rfind(head, 0) == 0;
}

// Alpha is held in the top byte of a colour.
uint8_t AlphaOf(TLxColor c) {
  return static_cast<uint8_t>(c >> 24);
}

TEST(InstallationData, PicturesDecodeAtTheirSizesAndUseAlphaOnlyWhereTransparent) {
  int pictures = 0;
  for (const auto& r : Pak().records) {
    if (!EndsWith(r.Name, ".bmp")) continue;
    ++pictures;
    std::string file = Pak().Read(r.Name);
    TLxBitmap bmp;
    ASSERT_TRUE(DecodeBmp(file, bmp)) << r.Name;
    // our writer's form: bottom-up, uncompressed, 24 or 32 bits
    int32_t height = 0, compression = -1;
    uint16_t bits = 0;
    // These are the standard BMP header offsets: height at 22 (positive means rows are stored
    // bottom-up), bit count at 28 and compression at 30 (0 means uncompressed). They are read only
    // after DecodeBmp has accepted the file.
    std::memcpy(&height, file.data() + 22, 4);
    std::memcpy(&bits, file.data() + 28, 2);
    std::memcpy(&compression, file.data() + 30, 4);
    EXPECT_GT(height, 0) << r.Name << " is not bottom-up";
    EXPECT_EQ(compression, 0) << r.Name;
    ASSERT_TRUE(bits == 24 || bits == 32) << r.Name;
    // Divider lines may be as thin as one pixel in one direction.
    EXPECT_TRUE(bmp.Width >= 1 && bmp.Width <= 1024 && bmp.Height >= 1 && bmp.Height <= 768 &&
                bmp.Width * bmp.Height >= 64)
        << r.Name << " " << bmp.Width << "x" << bmp.Height;
    // A 32-bit picture must have at least one pixel that is not fully opaque, since an opaque one
    // gains nothing from the alpha channel. Every picture must also have at least one pixel that
    // is not fully transparent.
    bool transparent = std::any_of(bmp.Pixels.begin(), bmp.Pixels.end(),
                                   [](TLxColor c) { return AlphaOf(c) < 255; });
    bool visible = std::any_of(bmp.Pixels.begin(), bmp.Pixels.end(),
                               [](TLxColor c) { return AlphaOf(c) > 0; });
    if (bits == 32) {
      EXPECT_TRUE(transparent) << r.Name << " is 32-bit but opaque";
    }
    EXPECT_TRUE(visible) << r.Name << " is empty";
    if (StartsWith(r.Name, "CardSet")) {
      EXPECT_EQ(bmp.Width, 100) << r.Name;
      EXPECT_EQ(bmp.Height, 140) << r.Name;
    }
    if (StartsWith(r.Name, "Reels")) {
      EXPECT_EQ(bmp.Width, 120) << r.Name;
      EXPECT_EQ(bmp.Height, 90) << r.Name;
    }
  }
  // The three card sets alone give 177 pictures and the three reel sets 66, so this bound also
  // catches a pak that lacks the common and other pictures.
  EXPECT_GT(pictures, 250);
}

// Every face of a set is its own picture: a wrong suit or rank variable would repeat one.
TEST(InstallationData, CardFacesAreAllDifferentAndWildFacesDifferFromTheirCards) {
  for (auto [set, wild] : {std::pair{"CardSet1", 2}, {"CardSet2", 2}, {"CardSetFruit", 7}}) {
    std::map<std::string, std::string> seen;  // pixels -> name
    for (const auto& name : CardNames(set, wild)) {
      // Skipped so that a missing face is not reported twice.
      if (!Pak().byName.count(name)) continue;  // reported by the record test
      TLxBitmap bmp;
      ASSERT_TRUE(DecodeBmp(Pak().Read(name), bmp)) << name;
      // The raw pixel bytes (four per colour) are the map key, so two faces collide only if every
      // pixel matches.
      std::string key(reinterpret_cast<const char*>(bmp.Pixels.data()), bmp.Pixels.size() * 4);
      auto [it, fresh] = seen.emplace(key, name);
      EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
  }
  // The three sets differ from each other, card by card.
  for (int card : {1, 13, 27, 53}) {
    std::set<std::string> faces;
    for (const char* set : {"CardSet1", "CardSet2", "CardSetFruit"}) {
      TLxBitmap bmp;
      ASSERT_TRUE(
          DecodeBmp(Pak().Read(std::string(set) + "\\CARD_" + std::to_string(card) + ".bmp"), bmp));
      faces.insert(
          std::string(reinterpret_cast<const char*>(bmp.Pixels.data()), bmp.Pixels.size() * 4));
    }
    EXPECT_EQ(faces.size(), 3u) << "card " << card;
  }
}

// Red suits are drawn red and black suits dark: the red/black double-up depends on it.
TEST(InstallationData, SuitColoursFollowTheCardNumbers) {
  // Cards 5, 18, 31 and 44 are rank 5 in each 13-card suit block. Cards 14 to 39 are the red
  // suits, so 18 and 31 must read red and 5 and 44 dark.
  for (const char* set : {"CardSet1", "CardSet2", "CardSetFruit"})
    for (int card : {5, 18, 31, 44}) {
      TLxBitmap bmp;
      ASSERT_TRUE(
          DecodeBmp(Pak().Read(std::string(set) + "\\CARD_" + std::to_string(card) + ".bmp"), bmp));
      int red = 0, dark = 0;
      for (TLxColor c : bmp.Pixels) {
        // Red is in the low byte, green in the next and blue in the third.
        int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        // Mostly transparent pixels, such as anti-aliased edges, are left out of both counts.
        if (AlphaOf(c) < 200) continue;
        if (r > 150 && g < 80 && b < 90) ++red;
        if (r < 60 && g < 60 && b < 70) ++dark;
      }
      bool redSuit = card > 13 && card <= 39;
      // The suit colour is judged by which of the two counts is larger, not by either count
      // reaching a threshold.
      EXPECT_EQ(red > dark, redSuit)
          << set << " card " << card << " red " << red << " dark " << dark;
    }
}

// ------------------------------------------------------------------ sounds

struct Wav {
  // format holds the WAV format tag, where 1 means PCM.
  int rate = 0, channels = 0, bits = 0, format = 0;
  std::vector<int16_t> samples;
};

// Accepts a RIFF/WAVE file only if its declared RIFF size plus 8 equals the file size. It walks
// the chunks after the 12-byte header. fmt fields are read at their standard offsets. A data chunk
// must come after fmt and have an even length, because it is copied as 16-bit samples. A later
// data chunk replaces an earlier one. It fails if no fmt chunk or no samples were found.
bool ParseWav(const std::string& f, Wav& w) {
  auto u32 = [&](size_t o) {
    uint32_t v;
    std::memcpy(&v, f.data() + o, 4);
    return v;
  };
  auto u16 = [&](size_t o) {
    uint16_t v;
    std::memcpy(&v, f.data() + o, 2);
    return v;
  };
  if (f.size() < 12 || f.compare(0, 4, "RIFF") || f.compare(8, 4, "WAVE")) return false;
  if (u32(4) + 8 != f.size()) return false;
  bool haveFmt = false;
  for (size_t pos = 12; pos + 8 <= f.size();) {
    std::string id = f.substr(pos, 4);
    uint32_t len = u32(pos + 4);
    // Rejects a chunk that runs past the end of the file before any of its bytes are read.
    if (pos + 8 + len > f.size()) return false;
    if (id == "fmt " && len >= 16) {
      w.format = u16(pos + 8);
      w.channels = u16(pos + 10);
      w.rate = static_cast<int>(u32(pos + 12));
      w.bits = u16(pos + 22);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt || len % 2) return false;
      w.samples.resize(len / 2);
      std::memcpy(w.samples.data(), f.data() + pos + 8, len);
    }
    // Chunks with an odd length are followed by one pad byte, which the step skips.
    pos += 8 + len + (len & 1);
  }
  return haveFmt && !w.samples.empty();
}

// Loudness is the RMS of the loudest 50 ms window, in dB of full scale. Every sound must lie
// within 2 dB of the median, and its peak must stay below 0.95 of full scale.
TEST(InstallationData, SoundsArePcmShortAndEquallyLoud) {
  std::map<std::string, double> loudness;
  for (const char* name : kSounds) {
    std::string rec = std::string("Sounds\\") + name + ".wav";
    if (!Pak().byName.count(rec)) continue;
    Wav w;
    ASSERT_TRUE(ParseWav(Pak().Read(rec), w)) << rec;
    EXPECT_EQ(w.format, 1) << rec;
    EXPECT_EQ(w.bits, 16) << rec;
    EXPECT_EQ(w.channels, 1) << rec;
    EXPECT_TRUE(w.rate == 44100 || w.rate == 22050) << rec;
    double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_GT(seconds, 0.03) << rec;
    EXPECT_LT(seconds, 4.0) << rec;
    double peak = 0, best = 0, sum = 0;
    // At 44100 Hz a window is 2205 samples, at 22050 Hz it is 1102.
    size_t win = static_cast<size_t>(w.rate / 20);
    for (size_t i = 0; i < w.samples.size(); ++i) {
      double v = w.samples[i] / 32768.0;
      peak = std::max(peak, std::abs(v));
      sum += v * v;
      // A running sum of squares: each new sample's square is added, and once the window is full
      // the square leaving it is subtracted.
      if (i >= win) sum -= std::pow(w.samples[i - win] / 32768.0, 2);
      // A sound shorter than one window is measured once, at its last sample, over all its
      // samples. For example, with 1000 samples and win 2205, the RMS is taken only at i = 999 and
      // divided by 1000. The max with 0 keeps float cancellation in the running sum from giving a
      // negative value.
      if (i + 1 >= std::min(win, w.samples.size()))
        best = std::max(best, std::sqrt(std::max(0.0, sum) / std::min(i + 1, win)));
    }
    EXPECT_LT(peak, 0.95) << rec << " clips";
    loudness[name] = 20 * std::log10(best);
  }
  // Every sound must be present and parsed, so a skipped or missing one fails here.
  ASSERT_EQ(loudness.size(), std::size(kSounds));
  std::vector<double> v;
  for (auto& [n, db] : loudness) v.push_back(db);
  std::sort(v.begin(), v.end());
  // With 23 sounds the median is the twelfth value, at index 11.
  double median = v[v.size() / 2];
  for (auto& [n, db] : loudness)
    EXPECT_NEAR(db, median, 2.0) << n << " is louder or softer than the others";
}

// ------------------------------------------------------------------ music

struct MidiSummary {
  int tracks = 0, ppq = 0;
  double seconds = 0;
  std::vector<long> trackEnds;
  bool drums = false;
  int notes = 0, openNotes = 0;
  std::string error;
};

// Checks a format-1 Standard MIDI File: an MThd of length 6, a positive division (ppq), and a
// track count that matches the chunks found. Each MTrk is walked event by event. Delta times are
// variable-length quantities of up to four bytes. Running status, tempo meta events (0x51) and the
// end-of-track meta event (0x2F) are handled. On any problem it returns at once with error naming
// the check that failed.
MidiSummary ParseMidi(const std::string& f) {
  MidiSummary m;
  auto be = [&](size_t o, int n) {
    uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | static_cast<uint8_t>(f[o + k]);
    return v;
  };
  // The comma expression sets the error and returns the summary in one statement.
  if (f.size() < 14 || f.compare(0, 4, "MThd") || be(4, 4) != 6) return m.error = "MThd", m;
  int declared = static_cast<int>(be(10, 2));
  m.ppq = static_cast<int>(be(12, 2));
  if (be(8, 2) != 1 || m.ppq <= 0) return m.error = "format", m;
  std::vector<std::pair<long, uint32_t>> tempos;  // tick, microseconds per quarter
  for (size_t pos = 14; pos < f.size();) {
    if (pos + 8 > f.size() || f.compare(pos, 4, "MTrk")) return m.error = "MTrk", m;
    // end is where the next chunk starts, and the walk must land exactly on it.
    size_t len = be(pos + 4, 4), p = pos + 8, end = p + len;
    if (end > f.size()) return m.error = "track length", m;
    long tick = 0;
    uint8_t status = 0;
    bool ended = false;
    std::map<int, int> on;
    while (p < end && !ended) {
      uint32_t delta = 0;
      for (int k = 0; k < 4; ++k) {
        uint8_t b = static_cast<uint8_t>(f[p++]);
        delta = delta << 7 | (b & 0x7F);
        if (!(b & 0x80)) break;
      }
      tick += delta;
      uint8_t b = static_cast<uint8_t>(f[p]);
      // A byte with the top bit clear is data, and the previous status byte applies again.
      if (b & 0x80) status = b, ++p;
      if (status == 0xFF) {
        uint8_t type = static_cast<uint8_t>(f[p++]);
        uint32_t l = 0;
        for (int k = 0; k < 4; ++k) {
          uint8_t c = static_cast<uint8_t>(f[p++]);
          l = l << 7 | (c & 0x7F);
          if (!(c & 0x80)) break;
        }
        // A tempo is three big-endian bytes of microseconds per quarter note.
        if (type == 0x51) tempos.push_back({tick, be(p, 3)});
        if (type == 0x2F) ended = true;
        p += l;
        continue;
      }
      int kind = status & 0xF0, ch = status & 0x0F;
      // Program change (0xC0) and channel pressure (0xD0) carry one data byte, and every other
      // channel message here carries two.
      int n = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
      int key = static_cast<uint8_t>(f[p]), vel = n > 1 ? static_cast<uint8_t>(f[p + 1]) : 0;
      p += n;
      // Channel index 9 is MIDI channel 10, the General MIDI drum channel.
      if (ch == 9 && kind == 0x90) m.drums = true;
      if (kind == 0x90 && vel > 0) ++on[ch * 128 + key], ++m.notes;
      // A note-on with velocity 0 counts as a note-off. The count is kept per channel and key as
      // ch * 128 + key, so openNotes is the sum of unmatched ons and offs.
      if (kind == 0x80 || (kind == 0x90 && vel == 0)) --on[ch * 128 + key];
    }
    // A track must hold an end-of-track event, and that event must finish exactly at the chunk's
    // end.
    if (!ended || p != end) return m.error = "end of track", m;
    for (auto& [k, c] : on) m.openNotes += std::abs(c);
    m.trackEnds.push_back(tick);
    ++m.tracks;
    pos = end;
  }
  if (m.tracks != declared) return m.error = "track count", m;
  // duration of the longest track with the tempo map
  long last = *std::max_element(m.trackEnds.begin(), m.trackEnds.end());
  std::sort(tempos.begin(), tempos.end());
  long t = 0;
  uint32_t us = 500000;
  for (auto& [at, v] : tempos) {
    m.seconds += (at - t) * us / 1e6 / m.ppq;
    t = at, us = v;
  }
  m.seconds += (last - t) * us / 1e6 / m.ppq;
  return m;
}

// Each piece must be 60 to 240 seconds long, have at least four tracks, drums, more than 300 notes
// and no note left sounding. All of its tracks must end on the same tick.
TEST(InstallationData, MusicIsStandardMidiOfAMinuteThatLoopsOnABar) {
  for (const char* piece : kMusic) {
    std::string rec = std::string("Sounds\\music_") + piece + ".mid";
    if (!Pak().byName.count(rec)) continue;
    MidiSummary m = ParseMidi(Pak().Read(rec));
    ASSERT_EQ(m.error, "") << rec;
    EXPECT_GE(m.tracks, 4) << rec;
    EXPECT_GE(m.seconds, 60.0) << rec;
    EXPECT_LT(m.seconds, 240.0) << rec;
    EXPECT_TRUE(m.drums) << rec << " has no drums on channel 10";
    EXPECT_GT(m.notes, 300) << rec;
    EXPECT_EQ(m.openNotes, 0) << rec << " leaves notes sounding";
    // every track ends on the same bar line, so the loop restarts cleanly
    for (long end : m.trackEnds) {
      EXPECT_EQ(end, m.trackEnds.front()) << rec;
      // A bar is taken as four quarter notes, so with ppq 480 every track must end on a multiple
      // of 1920 ticks.
      EXPECT_EQ(end % (4L * m.ppq), 0) << rec;
    }
  }
}

// ------------------------------------------------------------------ themes

// The four corner colours of a theme value "$AABBGGRR_..._..._..." (or decimal, -1 white).
std::vector<uint32_t> Corners(const std::string& value) {
  // Splits on '_'. A part starting with '$' is read as hex and any other part as a signed decimal,
  // so -1 becomes 0xFFFFFFFF. A part that is neither makes stoul or stol throw.
  std::vector<uint32_t> out;
  size_t start = 0;
  for (;;) {
    const size_t bar = value.find('_', start);
    // When no further '_' follows, bar is npos, and substr then takes the rest of the value.
    const std::string part = value.substr(start, bar - start);
    out.push_back(!part.empty() && part[0] == '$'
                      ? static_cast<uint32_t>(std::stoul(part.substr(1), nullptr, 16))
                      : static_cast<uint32_t>(std::stol(part)));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// A colour key of a theme gives the four corners a control is drawn with; fewer values leave
// the first corners black. A roll-over colour tints a lit control, so each of its channels is
// light.
TEST(InstallationData, EveryThemeColourFillsFourCornersAndHoversAreLightTints) {
  int themes = 0, hovers = 0;
  // Scans every theme.scn in the pak line by line, remembering the latest [section] header for the
  // failure message. Lines with no '=' and ';' comment lines are skipped.
  for (const auto& r : Pak().records) {
    if (!EndsWith(r.Name, "\\theme.scn")) continue;
    ++themes;
    std::string section;
    std::istringstream text(Pak().Read(r.Name));
    for (std::string line; std::getline(text, line);) {
      // Strips the carriage return that Windows line endings leave after getline.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') section = line;
      const size_t eq = line.find('=');
      if (eq == std::string::npos || line[0] == ';') continue;
      const std::string key = line.substr(0, eq);
      if (!EndsWith(key, "Color4") && !EndsWith(key, "Effect_Color")) continue;
      const std::vector<uint32_t> corners = Corners(line.substr(eq + 1));
      const std::string where = r.Name + " " + section + " " + key;
      EXPECT_EQ(corners.size(), 4u) << where;
      if (key != "RollOverEffect_Color") continue;
      ++hovers;
      for (uint32_t c : corners)
        for (int shift : {0, 8, 16}) EXPECT_GE((c >> shift) & 0xFF, 0x80u) << where;
    }
  }
  EXPECT_GE(themes, 20);
  EXPECT_GT(hovers, 100);
}

// ------------------------------------------------------------------ fonts

TEST(InstallationData, FontArchiveStartsWithArialBlackAndEveryFontParses) {
  // The first record must be ArialBlack.font. Every record must be of the font type and parse.
  // Glyphs must start at the space character, and there must be 224 widths, covering codes 32 to
  // 255, indexed by code minus 32.
  ASSERT_FALSE(Fonts().records.empty()) << "no fonts.lxr at " << kDist;
  EXPECT_EQ(Fonts().records.front().Name, "ArialBlack.font");
  std::set<int> heights;
  for (const auto& r : Fonts().records) {
    EXPECT_EQ(r.RecordType, arcFontRecordType) << r.Name;
    TLxFontRecord font;
    ASSERT_TRUE(ParseFontRecord(Fonts().Read(r.Name), font)) << r.Name;
    EXPECT_EQ(font.FirstChar & 0xFF, 32) << r.Name;
    ASSERT_EQ(font.GlyphWidths.size(), 224u) << r.Name;
    // Any face whose name lacks "Mono" is held to be proportional, so its 'W' must be wider than
    // its 'i'.
    if (r.Name.find("Mono") == std::string::npos) {  // proportional faces
      EXPECT_GT(font.GlyphWidths['W' - 32], font.GlyphWidths['i' - 32]) << r.Name;
    }
    EXPECT_GT(font.GlyphWidths['0' - 32], 0) << r.Name;
    heights.insert(font.GlyphHeights['A' - 32]);
  }
  EXPECT_GE(Fonts().records.size(), 6u);
  // The tallest 'A' among the fonts must be at least three times the shortest.
  EXPECT_GE(*heights.rbegin(), 3 * *heights.begin()) << "no large meter font next to a small one";
}

}  // namespace
}  // namespace lx
