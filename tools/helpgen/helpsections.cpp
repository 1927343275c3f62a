/*
 * Builds the HTML sections of one game's help page. Each section function looks up the game's
 * poker configuration or slot set-up by game type and returns HTML, or an empty string to drop the
 * section. GameSections lists the title and function pairs in page order. Fixed text sits in the
 * constant paragraphs and tables at the top. Html escapes catalog text, and PayTitle renames pay
 * rows with the words of a slot machine's own reels.
 */
#include "helpsections.h"

#include <array>
#include <string>
#include <vector>

#include "base/lxutils.h"
#include "gamecore/lxgamemanager.h"
#include "gamecore/lxpokerrules.h"
#include "odds/lxoddshelp.h"
#include "slotodds.h"
#include "slots/slotsetup.h"
#include "strategysection.h"

namespace helpgen {

namespace {

using lx::TGameInfo;

// Bonuses adds these three paragraphs for the poker features fLumioBonus, fThreeDeal and
// fAmericanJackpot, in that order, so a game with several features gets them one after another.
constexpr const char* kLumio =
    "<p>The <b>Lumio number</b> is a rank from 5 to 10, shown above the cards. Three natural "
    "cards of that rank in a winning hand light one lamp of the ten-lamp meter; the meter is "
    "kept for each bet. Ten lit lamps, or four natural cards of the Lumio rank, pay the "
    "<b>Lumio bonus</b>: bet &times; Lumio number &times; 100. Then the Lumio number moves "
    "on.</p>";
constexpr const char* kThreeDeal =
    "<p>A round has <b>three deals</b>: after the first draw you may collect, take half, "
    "gamble or draw a second time; the deal lamps show where you are.</p>";
constexpr const char* kAmerican =
    "<p><b>Mini bonus</b>: every hand of jacks or better adds to the mini bonus pool of your "
    "bet; the pool is paid out with the hands the machine names. The <b>American jackpot</b> "
    "grows with every bet and is paid for the top hand.</p><p>The <b>double-up bar</b> of eight "
    "lamps lights one lamp per won call; a full bar pays its prize instead of the doubled "
    "win.</p>";

// What the slot machines' help says beyond their set-up: how each one's bonuses work.
struct TSlotText {
  // Compared with TGameInfo::GameType; only the first row with the game's type is used.
  int32_t GameType;
  const char* Bonuses;  // HTML paragraphs; empty: none
};

// A game without a poker configuration whose type is not listed here gets an empty BONUSES
// section, so its page leaves that section out.
constexpr TSlotText kSlots[] = {
    {31,
     "<p><b>Bar bonus games</b> start on lines of BAR, BAR BAR and BAR BAR BAR. The <b>bell "
     "bonus</b> and the <b>cherry bonus</b> count down with the spins and start a free bonus "
     "game when they run out.</p>"},
    {32,
     "<p>The <b>bar bonus game</b> starts on a line of BAR. The <b>pools</b> grow with every "
     "bet and pay out when their pattern of pool symbols appears (line, O or cross). The bell "
     "bonus and the cherry bonus count down and start free games.</p>"},
    {33,
     "<p>The <b>collect bonus</b>: collected symbols light the collect stages; a full row of "
     "stages pays its prize.</p>"},
    {34,
     "<p>The <b>bell bonus</b> (dollar) and the <b>cherry bonus</b> (cocktail) count down and "
     "start free games.</p><p>The <b>bar sum bonus</b>: every first seven (7) that stops on the "
     "reels adds the bet to the bar sum pot. Three bars on a line of BET1 whose numbers add up to "
     "exactly 7 (the six bars count 1 to 6, as the BAR1 to BAR6 lines of the pay table) start "
     "the bar bonus game and pay the pot, which starts again at 7.</p>"},
};

// The words for a reel set's normal symbols 1..6 and its cherry symbol, as the reels show them.
struct TReelWords {
  // Matched against the ReelSet of the game's slot set-up; a reel set without a row keeps the
  // generic pay titles.
  const char* ReelSet;
  // Normal[n - 1] names the symbol of the pay row HAND_REELNORMALn, for n from 1 to 6.
  std::array<const char*, 6> Normal;
  // Takes the place of the word CHERRY in this reel set's pay titles.
  const char* Cherry;
};

constexpr TReelWords kReelWords[] = {
    {"ReelsFruits", {"PEACH", "GRAPES", "MELON", "DIAMOND", "STRAWBERRY", "APPLE"}, "CHERRY"},
    {"ReelsMusic", {"GUITAR", "VIOLIN", "DRUM", "ACCORDION", "TRUMPET", "MICROPHONE"}, "CHERRY"},
    {"ReelsVegas", {"DICE", "HORSESHOE", "CHIP", "ACE", "DOLLAR", "ROULETTE"}, "COCKTAIL"},
};

// A game without a group is not poker, so it gets the slot keys and the slot wording of the
// double-up.
bool IsPoker(const TGameInfo& game) {
  return game.Group && game.Group->GroupID == lx::GroupVideoPoker;
}

// The double-up game of a machine and the most calls it plays (0: no card limit).
struct TDupRules {
  // These defaults stand when the game has neither a poker configuration nor a slot set-up; Known
  // then stays false and DoubleUp writes nothing.
  uint8_t Kind = lx::dkBigSmall;
  int32_t Limit = 0;
  uint16_t Features = 0;  // poker features; 0 for the slot machines
  bool Known = false;
};

// A poker configuration wins over a slot set-up for the same game type; slot machines take the
// shared SlotDoubleUpLimit and no features.
TDupRules DupRulesOf(const TGameInfo& game) {
  TDupRules r;
  if (const lx::TPokerConfig* config = lx::PokerConfigOf(game.GameType)) {
    r = {config->DoubleUpKind, config->DoubleUpLimit, config->Features, true};
  } else if (const lx::TSlotSetup* setup = lx::SlotSetupOf(game.GameType)) {
    r = {setup->DoubleUpKind, lx::SlotDoubleUpLimit, 0, true};
  }
  // Beat the dealer has no card limit whatever the configuration holds, so its limit is forced to
  // 0 here.
  if (r.Kind == lx::dkBeatTheDealer) r.Limit = 0;
  return r;
}

// Any kind other than beat the dealer or red/black reads as BIG/SMALL, the same as the default
// Kind of TDupRules.
const char* KindTitle(uint8_t kind) {
  return kind == lx::dkBeatTheDealer ? "BEAT THE DEALER"
         : kind == lx::dkRedBlack    ? "RED/BLACK"
                                     : "BIG/SMALL";
}

// The wild cards of a poker game in words; empty: none.
std::string WildCards(const lx::TPokerConfig& config) {
  std::vector<std::string> wild;
  // Only wild ranks 2 and 7 are named; any other WildRank adds no words.
  if (config.WildRank == 2) wild.push_back("the deuces (2)");
  if (config.WildRank == 7) wild.push_back("the sevens");
  const bool fruit = std::string(config.CardSet) == "CardSetFruit";
  // With both joker features the text is "the two jokers" on any card set. A single joker is
  // called the cherry card on the fruit card set and the joker elsewhere.
  if (config.Has(lx::fJoker1) && config.Has(lx::fJoker2))
    wild.push_back("the two jokers");
  else if (config.Has(lx::fJoker1) || config.Has(lx::fJoker2))
    wild.push_back(fruit ? "the cherry card" : "the joker");
  std::string out;
  // The parts are joined with "and": deuces plus one joker on a normal card set read "the deuces
  // (2) and the joker".
  for (size_t i = 0; i < wild.size(); ++i) out += (i ? " and " : "") + wild[i];
  return out;
}

std::string BetsText(const lx::TPokerConfig& config) {
  const lx::TBetLadder ladder = lx::BetLadderOf(config);
  // A ladder not built from a list is written as a range: min 1, max 10 and step 1 give "1 to 10,
  // in steps of 1".
  if (!ladder.FromList)
    return std::to_string(ladder.MinBet) + " to " + std::to_string(ladder.MaxBet) +
           ", in steps of " + std::to_string(ladder.Step);
  std::string out;
  // Levels[0] is left out of the list, so levels whose entries after the first are 1, 2 and 5 give
  // "1, 2, 5".
  for (size_t i = 1; i < ladder.Levels.size(); ++i)
    out += (i > 1 ? ", " : "") + std::to_string(ladder.Levels[i]);
  return out;
}

std::string Rules(const TGameInfo& game) {
  // Every game gets its description. The poker test comes first, and a game with neither
  // configuration gets only this paragraph.
  std::string out = "<p class=\"desc\">" + Html(game.Description) + "</p>";
  if (const lx::TPokerConfig* config = lx::PokerConfigOf(game.GameType)) {
    out +=
        "<ol><li>Put credit into the machine with the <b>CREDIT</b> button of the navigation "
        "bar.</li><li>Choose your bet with <b>BET</b>.</li><li><b>DEAL</b> gives you five "
        "cards; the machine holds the cards it would keep.</li><li>Click the cards (or the "
        "HOLD buttons) to hold or release them, then <b>DRAW</b> replaces the others.</li>"
        "<li>The final hand is paid from the pay table: bet &times; pay per coin.</li>"
        "<li>Take the win with <b>CASH</b> or gamble it in the double-up.</li></ol>";
    const std::string wild = WildCards(*config);
    if (!wild.empty())
      out += "<p>Wild cards: <b>" + wild +
             "</b>. A wild card stands for the card that makes the best hand.</p>";
    out += "<p>Bets: " + BetsText(*config) + ".</p>";
  } else if (const lx::TSlotSetup* setup = lx::SlotSetupOf(game.GameType)) {
    out +=
        "<ol><li>Put credit into the machine with the <b>CREDIT</b> button of the navigation "
        "bar.</li><li>Put coins on the lines with <b>BET1</b> and <b>BET2</b>; each coin "
        "activates a pay line.</li><li><b>SPIN</b> starts the reels; the HOLD buttons stop a "
        "reel early, SPIN stops them all.</li><li>Each line with a winning pattern pays its "
        "coins times the pay of the pattern.</li><li>Take the win with <b>CASH</b> or gamble "
        "it with HOLD 2 in the double-up.</li></ol>";
    out += "<p>Bets: up to " + std::to_string(setup->MaxCoins) + " coins on each BET button.</p>";
  }
  return out;
}

// The calls of the HOLD buttons in a poker double-up, one row each.
std::string PokerCalls(const TDupRules& r) {
  // A HOLD key whose call text is empty gets no row, so the table can have fewer than five rows.
  std::string out = "<table class=\"keys\">";
  for (int32_t hold = 1; hold <= 5; ++hold) {
    const std::string call = lx::DoubleUpCallText(r.Kind, r.Features, hold);
    if (!call.empty())
      out += "<tr><td class=\"key\">HOLD " + std::to_string(hold) + "</td><td>" + Html(call) +
             "</td></tr>";
  }
  return out + "</table>";
}

std::string DoubleUp(const TGameInfo& game) {
  const TDupRules r = DupRulesOf(game);
  // With no poker configuration and no slot set-up, the empty string drops the DOUBLE-UP section.
  if (!r.Known) return "";
  const bool poker = IsPoker(game);
  std::string out =
      "<p>After a win you may gamble it: <b>" + std::string(KindTitle(r.Kind)) + "</b>. ";
  if (r.Kind == lx::dkBeatTheDealer) {
    out +=
        "DEAL shows the dealer's card beside four face-down cards; pick one of them with HOLD 2 "
        "to HOLD 5. A higher rank than the dealer's doubles the win, an equal rank is a draw, a "
        "lower one loses. The ace beats every card. After a win or a draw DEAL deals again, as "
        "often as you like: there is no card limit.";
  } else {
    // low and high name the two calls for the key sentence below; beat the dealer never reaches
    // this branch.
    const std::string low = r.Kind == lx::dkRedBlack ? "RED" : "SMALL";
    const std::string high = r.Kind == lx::dkRedBlack ? "BLACK" : "BIG";
    out += r.Kind == lx::dkRedBlack
               ? "Call the colour of the next card of the face-down row: RED (hearts, diamonds) "
                 "or BLACK (clubs, spades). "
               : "Call the next card of the face-down row: SMALL (ace to 6) or BIG (8 to king). ";
    out += "A right call doubles the win, a wrong one loses it. ";
    // Slot machines always treat a seven as a draw; a poker machine does so only when it has
    // fDupSevens.
    if (r.Kind == lx::dkBigSmall)
      out += !poker || (r.Features & lx::fDupSevens)
                 ? "A seven is a draw: the win stays and the next card is called. "
                 : "No seven is dealt into the row, so every call wins or loses. ";
    // Features is 0 for slot machines, so only poker machines can get the joker sentence.
    if (r.Features & (lx::fDupJoker1 | lx::fDupJoker2))
      out += "A joker in the row pays four times the win whatever the call. ";
    // Poker machines call with HOLD 2 and HOLD 4, slot machines with HOLD 1 and HOLD 3, matching
    // the tables that Keys writes.
    out += poker ? "HOLD 2 calls " + low + ", HOLD 4 calls " + high + "."
                 : "HOLD 1 calls " + low + ", HOLD 3 calls " + high + ".";
    out += " At most " + std::to_string(r.Limit) + " cards are called.";
  }
  out += " CASH takes the win at any call.";
  // This is tested through the call that HOLD 5 makes rather than through a feature bit, so the
  // sentence follows the machine's own call table.
  if (poker && lx::DoubleUpCallOf(r.Kind, r.Features, 5) == lx::dcTakeHalf)
    out += " HOLD 5 takes half of the win into the credit and gambles the rest.";
  out += "</p>";
  // Only poker machines get the table of calls for each key; the slot calls are already given in
  // the sentence above.
  if (poker) out += PokerCalls(r);
  return out;
}

std::string Bonuses(const TGameInfo& game) {
  // A poker game's bonuses come from its feature bits. A poker game with none of the three
  // features returns empty, and the section is dropped.
  if (const lx::TPokerConfig* config = lx::PokerConfigOf(game.GameType)) {
    std::string out;
    if (config->Has(lx::fLumioBonus)) out += kLumio;
    if (config->Has(lx::fThreeDeal)) out += kThreeDeal;
    if (config->Has(lx::fAmericanJackpot)) out += kAmerican;
    return out;
  }
  for (const TSlotText& s : kSlots)
    if (s.GameType == game.GameType) return s.Bonuses;
  return "";
}

std::string PayTable(const TGameInfo& game) {
  // A game with no pay rows still gets a PAY TABLE section, with this paragraph in place of a
  // table.
  if (game.PayTable.Count() == 0)
    return "<p>This machine pays by its own line and screen patterns; the pays are shown on "
           "the machine.</p>";
  std::string out =
      "<table class=\"pays\"><tr><th>HAND</th><th>PAY PER COIN</th><th>AT BET 10</th></tr>";
  for (int32_t i = 0; i < game.PayTable.Count(); ++i) {
    const lx::TGameHand* row = game.PayTable.Items(i);
    out += "<tr><td>" + Html(PayTitle(game, row->HandIDStr)) + "</td><td class=\"num\">" +
           std::to_string(row->Value) + "</td><td class=\"num\">" +
           std::to_string(static_cast<int64_t>(row->Value) * 10) + "</td></tr>";
  }
  return out + "</table>";
}

std::string Keys(const TGameInfo& game) {
  // Any game that is not poker, including one without a group, gets the slot key table.
  if (IsPoker(game))
    return "<table class=\"keys\"><tr><td class=\"key\">M</td><td>DEAL / DRAW</td></tr>"
           "<tr><td class=\"key\">A</td><td>BET</td></tr>"
           "<tr><td class=\"key\">N</td><td>CASH (take the win)</td></tr>"
           "<tr><td class=\"key\">Z X C V B</td><td>HOLD 1 to 5: hold or release cards 1 to 5; "
           "in the double-up the calls above</td></tr>"
           "<tr><td class=\"key\">O</td><td>HINT: the best hold blinks</td></tr></table>";
  return "<table class=\"keys\"><tr><td class=\"key\">M</td><td>SPIN / stop all reels</td></tr>"
         "<tr><td class=\"key\">Z</td><td>BET1</td></tr>"
         "<tr><td class=\"key\">X</td><td>BET2</td></tr>"
         "<tr><td class=\"key\">N</td><td>CASH (take the win)</td></tr>"
         "<tr><td class=\"key\">C V B</td><td>HOLD 1, 2, 3: stop a reel; after a win HOLD 2 "
         "starts the double-up; in the double-up HOLD 1 and 3 are the calls</td></tr></table>";
}

}  // namespace

std::string Html(const std::string& text) {
  std::string out;
  // Each character is mapped on its own: "a<b & c" becomes "a&lt;b &amp; c". Quotes pass through
  // unchanged.
  for (const char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

std::string PayTitle(const TGameInfo& game, const std::string& handId) {
  // The generic title stands for poker games and for slot games whose reel set has no words.
  const std::string title = lx::HandTitle(handId);
  const lx::TSlotSetup* setup = lx::SlotSetupOf(game.GameType);
  if (!setup) return title;
  for (const TReelWords& words : kReelWords) {
    if (setup->ReelSet != words.ReelSet) continue;
    const std::string normal = "HAND_REELNORMAL";
    // Only the one character after the prefix is read as the symbol number. HAND_REELNORMAL3 on
    // ReelsVegas gives "CHIP LINE", while a digit outside 1 to 6 falls through to the cherry rule.
    if (handId.rfind(normal, 0) == 0 && handId.size() > normal.size()) {
      const int32_t n = handId[normal.size()] - '0';
      if (n >= 1 && n <= 6) return std::string(words.Normal[static_cast<size_t>(n - 1)]) + " LINE";
    }
    // Only the first CHERRY is replaced, and 6 is its length: a title "THREE CHERRY" on ReelsVegas
    // would become "THREE COCKTAIL".
    const size_t at = title.find("CHERRY");
    if (at != std::string::npos) return title.substr(0, at) + words.Cherry + title.substr(at + 6);
  }
  return title;
}

std::string GamePage(const TGameInfo& game) {
  return lx::LowerCase(game.IDStr) + ".html";
}

const std::vector<TSection>& GameSections() {
  // The list is built once, on the first call, and kept for the program's life. Its order is the
  // page order, and helpgen writes the titles as given, without escaping.
  static const std::vector<TSection> sections = {
      {"HOW TO PLAY", Rules},
      {"DOUBLE-UP", DoubleUp},
      {"BONUSES", Bonuses},
      {"PAY TABLE", PayTable},
      {"EXACT ODDS", lx::OddsHelpHtml},
      {"ODDS", SlotOdds},
      {"STRATEGY CARD", StrategyCardHtml},
      {"KEYS", Keys},
  };
  return sections;
}

}  // namespace helpgen
