// assetgen: draws the pictures, synthesises the sounds and writes the music of the game into a
// staging folder that lxrpack then packs into the archives.
//
//   assetgen --data DIR --out DIR --fonts DIR [--sheets DIR] [--icons DIR]
//
// DIR/art/*.art    pictures (see art.h); card sets are composed from "cardset" blocks
// DIR/sounds.txt   sound effects (see sound.cpp)
// DIR/music/*.mml  music pieces (see music.cpp), written as Sounds/music_<file name>.mid
// DIR/<SCENE>/theme.scn   copied as they are
// The records land in OUT/pak/ (wiped first); OUT/report.txt lists sizes and levels.
// With --icons, every "icon NAME W H SIZE..." block of the art files is drawn at each SIZE into
// ICONS/hicolor/<SIZE>x<SIZE>/apps/NAME.png, the desktop's icon theme layout.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "art.h"
#include "base/lxfiles.h"
#include "gamecore/lxgamemanager.h"
#include "media.h"
#include "sound.h"

namespace fs = std::filesystem;

namespace lx::assetgen {
namespace {

// Settings from the command line. Empty sheets or icons means that step is skipped. zoom holds
// names in the form FramePath gives, such as "cards/CARD_1" or "logo_2".
struct Options {
  std::string data, out, fonts, sheets, icons;
  std::vector<std::string> zoom;  // pictures drawn three times larger on sheets/zoom.png
};

// The folder is everything up to and including the last '/', so "pak/Sounds/a.wav" creates
// "pak/Sounds/". Any failure becomes an exception, which main turns into exit code 1.
void WriteOrThrow(const std::string& path, const std::string& bytes) {
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  if (!ForceDirectories(folder) || !WriteFileAtomic(path, bytes))
    throw std::runtime_error("cannot write " + path);
}

// ReadWholeFile signals a missing or unreadable file with an empty result; that result is turned
// into an exception here.
std::string ReadOrThrow(const std::string& path) {
  auto text = ReadWholeFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  return *text;
}

// folder must end with '/', because names are appended directly. A file named exactly like ext is
// skipped. Sorting fixes the order of parsing and of the report.
std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& ext) {
  std::vector<std::string> out;
  for (const auto& name : ListFiles(folder))
    if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
      out.push_back(folder + name);
  std::sort(out.begin(), out.end());
  return out;
}

// Card faces: every "cardset NAME" block lists its templates and colours as "key value" lines;
// each card becomes an image that draws the matching template with the card's variables.
void ComposeCards(ArtLibrary& lib) {
  // Index 0 is a placeholder, so rank 1..13 and suit 1..4 index these tables directly.
  static const char* kLabels[] = {"",  "A", "2", "3",  "4", "5", "6",
                                  "7", "8", "9", "10", "J", "Q", "K"};
  static const char* kSuitNames[] = {"", "CLUB", "DIAMOND", "HEART", "SPADE"};
  for (const Block* set : lib.BlocksOfKind("cardset")) {
    Vars base;
    // Each body line is "key value...": the first token is the key and the rest are joined with
    // single blanks. A repeated key keeps its last value.
    for (const auto& line : set->body) {
      auto tok = Tokenize(line.text);
      std::string value;
      for (size_t k = 1; k < tok.size(); ++k) value += (k > 1 ? " " : "") + tok[k];
      base[tok[0]] = value;
    }
    // need throws ArtError at the set's location when a required key is absent.
    auto need = [&](const std::string& key) {
      auto it = base.find(key);
      if (it == base.end()) throw ArtError(set->where + ": cardset needs '" + key + "'");
      return it->second;
    };
    // "size W H". Numbers that are missing or malformed leave 0.
    std::istringstream size(need("size"));
    int w = 0, h = 0;
    size >> w >> h;
    std::vector<int> wild;
    // The optional "wild" key lists ranks. For example, "wild 2" adds a _WILD variant of each of
    // the four twos.
    std::istringstream wildRanks(base.count("wild") ? base["wild"] : "");
    for (int r; wildRanks >> r;) wild.push_back(r);
    // Each card becomes an alpha image named SET/NAME. Its body is one "use" of the template
    // stretched over the whole W x H card, with vars stored in the block.
    auto add = [&](const std::string& name, const std::string& templ, Vars vars) {
      Block b;
      b.kind = "image";
      b.name = set->name + "/" + name;
      b.width = w;
      b.height = h;
      b.alpha = true;
      b.where = set->where;
      b.vars = std::move(vars);
      b.body.push_back(
          {"use " + templ + " 0 0 " + std::to_string(w) + " " + std::to_string(h), set->where});
      lib.AddImage(std::move(b));
    };
    // Cards 1..52 run suit by suit; 53 and 54 are jokers. For example, card 27 gives suit 26/13+1
    // = 3 (HEART), rank 26%13+1 = 1, label "A" and red ink.
    for (int card = 1; card <= 54; ++card) {
      Vars v = base;
      // Jokers get suit 0 and rank 99, so rank <= 13 fails and both label and template fall to the
      // joker branches.
      int suit = card <= 52 ? (card - 1) / 13 + 1 : 0;
      int rank = card <= 52 ? (card - 1) % 13 + 1 : 99;
      v["card"] = std::to_string(card);
      v["suit"] = std::to_string(suit);
      v["rank"] = std::to_string(rank);
      v["suitname"] = suit ? kSuitNames[suit] : "JOKER";
      v["label"] = rank <= 13 ? kLabels[rank] : "JOKER";
      // Suits 2 and 3 and card 53 use the "red" value; card 54 and the other suits use "black".
      v["ink"] = suit == 2 || suit == 3 || card == 53 ? need("red") : need("black");
      v["figure"] = rank == 11 ? "JACK" : rank == 12 ? "QUEEN" : rank == 13 ? "KING" : "";
      v["wild"] = "0";
      // "robe_2 #..." gives the cards of suit 2 the variable $robe
      std::string suffix = "_" + std::to_string(suit);
      // A suffixed key overrides a base key of the stripped name for this card only. The suffixed
      // key itself also stays in v.
      for (const auto& [k, val] : base)
        if (k.size() > suffix.size() &&
            k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0)
          v[k.substr(0, k.size() - suffix.size())] = val;
      // A "cardN TEMPLATE" line overrides the rank-based choice for that single card.
      std::string key = "card" + std::to_string(card);
      std::string templ = base.count(key) ? base[key]
                          : rank == 99    ? need("joker")
                          : rank == 1     ? need("ace")
                          : rank >= 11    ? need("court")
                                          : need("number");
      add("CARD_" + std::to_string(card), templ, v);
      // The wild copy differs only in $wild = 1. Jokers are wild only if 99 is listed.
      if (std::find(wild.begin(), wild.end(), rank) != wild.end()) {
        v["wild"] = "1";
        add("CARD_" + std::to_string(card) + "_WILD", templ, v);
      }
    }
    // The back sees only the set's own keys, not any per-card variable.
    add("CARD_BACK_1", need("back"), base);
  }
}

// The desktop icons: each block's W x H design scaled to every size it lists.
int WriteIcons(const ArtLibrary& lib, const std::string& folder) {
  // The old tree is wiped, so icons or sizes dropped from the art files do not linger.
  fs::remove_all(folder + "/hicolor");
  int written = 0;
  for (const Block* icon : lib.BlocksOfKind("icon")) {
    // At least W, H and one SIZE are required.
    if (icon->args.size() < 3) throw ArtError(icon->where + ": icon NAME W H SIZE...");
    const double w = EvalNumber(icon->args[0], icon->where);
    const double h = EvalNumber(icon->args[1], icon->where);
    for (size_t i = 2; i < icon->args.size(); ++i) {
      const int size = static_cast<int>(EvalNumber(icon->args[i], icon->where));
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
      cairo_t* cr = cairo_create(s);
      // Maps the design box onto the size x size square; W != H stretches the design. For example,
      // a 64 x 64 design at size 16 is drawn at scale 0.25.
      cairo_scale(cr, size / w, size / h);
      // W and H are passed as their unevaluated text.
      Vars vars = {{"W", icon->args[0]}, {"H", icon->args[1]}, {"size", std::to_string(size)}};
      try {
        lib.Draw(cr, *icon, vars);
      } catch (...) {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        throw;
      }
      cairo_destroy(cr);
      const std::string dir =
          folder + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
      // A failure here shows up as a failed PNG write below.
      ForceDirectories(dir);
      const cairo_status_t status =
          cairo_surface_write_to_png(s, (dir + icon->name + ".png").c_str());
      cairo_surface_destroy(s);
      if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + dir + icon->name + ".png");
      ++written;
    }
  }
  return written;
}

// Frame 1 keeps the plain name and frame 2 becomes name_2, as art.h describes.
std::string FramePath(const std::string& name, int frame) {
  return frame < 2 ? name : name + "_" + std::to_string(frame);
}

int Run(const Options& opt) {
  const std::string pak = opt.out + "/pak/";
  // Wiping first keeps records of assets removed from the data out of the archives.
  if (fs::exists(pak)) fs::remove_all(pak);
  ForceDirectories(pak);
  std::ostringstream report;

  // Pictures.
  ArtLibrary lib(opt.fonts);
  // Rows keep the catalog's order, top row first. They must be set before any Render, because
  // payrows reads them while drawing.
  std::map<std::string, ArtLibrary::PayRows> pays;
  const TLxGameManager catalog;
  for (const auto& game : catalog.Games)
    for (int32_t i = 0; i < game->PayTable.Count(); ++i)
      pays[game->IDStr].emplace_back(HandTitle(game->PayTable.Items(i)->HandIDStr),
                                     game->PayTable.Items(i)->Value);
  lib.SetPayTables(std::move(pays));
  for (const auto& file : FilesWithExtension(opt.data + "/art/", ".art")) lib.ParseFile(file);
  // Runs after every file is parsed, since cardset blocks can come from any file. It must also run
  // before the loop below, because it appends to Images.
  ComposeCards(lib);
  std::map<std::string, std::vector<std::pair<std::string, cairo_surface_t*>>> sheets;
  int pictures = 0;
  // A surface kept for a sheet is released only after the sheets are written.
  for (const Block& image : lib.Images()) {
    for (int frame = 1; frame <= image.frames; ++frame) {
      cairo_surface_t* s = lib.Render(image, frame);
      std::string rel = FramePath(image.name, frame) + ".bmp";
      // The alpha flag selects a 32-bit or a 24-bit bitmap.
      WriteOrThrow(pak + rel, EncodeBmp(s, image.alpha));
      report << rel << " " << image.width << "x" << image.height << (image.alpha ? " 32" : " 24")
             << "\n";
      ++pictures;
      // The group is the name up to its last '/', so "cards/CARD_1" goes to "cards". A name
      // without '/' forms a group of its own.
      std::string group = image.name.substr(0, image.name.find_last_of('/'));
      // A zoomed picture is also listed in "zoom" with an extra reference, so each list entry owns
      // one reference.
      if (!opt.sheets.empty() && std::find(opt.zoom.begin(), opt.zoom.end(),
                                           FramePath(image.name, frame)) != opt.zoom.end())
        sheets["zoom"].push_back({FramePath(image.name, frame), cairo_surface_reference(s)});
      // Without a sheet folder the surface is released at once.
      if (!opt.sheets.empty())
        sheets[group].push_back({FramePath(image.name, frame), s});
      else
        cairo_surface_destroy(s);
    }
  }

  // Sound effects.
  auto sounds = SynthesiseSounds(ReadOrThrow(opt.data + "/sounds.txt"), "sounds.txt");
  for (const auto& snd : sounds) {
    WriteOrThrow(pak + "Sounds/" + snd.name + ".wav", EncodeWav(snd.samples, kSampleRate));
    char line[160];
    // Linear levels become dBFS through 20*log10. For example, a peak of 0.5 prints -6.0.
    std::snprintf(line, sizeof line, "Sounds/%s.wav %.3f s peak %.1f dBFS loudness %.1f dBFS\n",
                  snd.name.c_str(), snd.levels.seconds, 20 * std::log10(snd.levels.peak),
                  20 * std::log10(snd.levels.loudness));
    report << line;
  }

  // Music.
  for (const auto& file : FilesWithExtension(opt.data + "/music/", ".mml")) {
    // Strips the folder and the four characters of ".mml", which FilesWithExtension guarantees.
    std::string base = file.substr(file.find_last_of('/') + 1);
    base = base.substr(0, base.size() - 4);
    MusicPiece piece = CompileMusic(ReadOrThrow(file), base + ".mml");
    WriteOrThrow(pak + "Sounds/music_" + base + ".mid", piece.smf);
    char line[160];
    std::snprintf(line, sizeof line, "Sounds/music_%s.mid %d bars %.1f s\n", base.c_str(),
                  piece.bars, piece.seconds);
    report << line;
  }

  // Theme files.
  for (const auto& scene : ListSubfolders(opt.data + "/")) {
    std::string theme = opt.data + "/" + scene + "/theme.scn";
    // Only subfolders holding a theme.scn are copied, byte for byte.
    if (FileExists(theme)) WriteOrThrow(pak + scene + "/theme.scn", ReadOrThrow(theme));
  }

  // Contact sheets.
  for (auto& [group, items] : sheets) {
    std::vector<SheetItem> list;
    int maxW = 0, maxH = 0;
    for (auto& [label, s] : items) {
      // Labels drop the group prefix, leaving e.g. "CARD_1".
      list.push_back({label.substr(label.find_last_of('/') + 1), s});
      maxW = std::max(maxW, cairo_image_surface_get_width(s));
      maxH = std::max(maxH, cairo_image_surface_get_height(s));
    }
    double scale = group == "zoom" ? 3.0 : 1.0;
    // Columns fit about 1400 pixels with a 10-pixel gap, kept within 1..14. For example, maxW 100
    // at scale 3 gives 1400/310 = 4.
    int columns = std::clamp(static_cast<int>(1400 / (maxW * scale + 10)), 1, 14);
    std::string file = group;
    std::replace(file.begin(), file.end(), '/', '_');
    ForceDirectories(opt.sheets + "/");
    // A picture surface holds at most 32767 rows: a large group goes on several sheets.
    const int rowsPerSheet = std::max(1, 16000 / static_cast<int>(maxH * scale + 24));
    const size_t perSheet = static_cast<size_t>(rowsPerSheet * columns);
    // Page 1 keeps the group's file name; later pages add _2, _3 and so on.
    for (size_t first = 0, page = 1; first < list.size(); first += perSheet, ++page) {
      const std::vector<SheetItem> part(
          list.begin() + static_cast<std::ptrdiff_t>(first),
          list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), first + perSheet)));
      const std::string name = page == 1 ? file : file + "_" + std::to_string(page);
      WriteContactSheet(opt.sheets + "/" + name + ".png", group, part, columns, scale,
                        lib.FontFace("sans-bold"));
    }
    // Releases the reference each entry took in the image loop.
    for (auto& [label, s] : items) cairo_surface_destroy(s);
  }

  if (!opt.icons.empty()) report << WriteIcons(lib, opt.icons) << " desktop icons\n";

  WriteOrThrow(opt.out + "/report.txt", report.str());
  std::cout << "assetgen: " << pictures << " pictures, " << sounds.size() << " sounds\n";
  return 0;
}

}  // namespace
}  // namespace lx::assetgen

int main(int argc, char** argv) {
  lx::assetgen::Options opt;
  // Options come in key/value pairs. A final argument without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--data")
      opt.data = v;
    else if (k == "--out")
      opt.out = v;
    else if (k == "--fonts")
      opt.fonts = v;
    else if (k == "--sheets")
      opt.sheets = v;
    else if (k == "--icons")
      opt.icons = v;
    else if (k == "--zoom") {
      std::stringstream ss(v);
      // --zoom takes a comma-separated list of picture names.
      for (std::string name; std::getline(ss, name, ',');) opt.zoom.push_back(name);
    } else {
      std::cerr << "assetgen: unknown option " << k << "\n";
      return 2;
    }
  }
  // Exit code 2 means bad usage, and 1 means a failure while running.
  if (opt.data.empty() || opt.out.empty() || opt.fonts.empty()) {
    std::cerr << "usage: assetgen --data DIR --out DIR --fonts DIR [--sheets DIR] [--icons DIR]\n";
    return 2;
  }
  try {
    return lx::assetgen::Run(opt);
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << "\n";
    return 1;
  }
}
