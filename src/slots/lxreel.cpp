/*
 * Defines the reel symbols and drives the reels that show them. A table of symbol slots is built
 * once from ranges of groups. SymbolGroupMasks then enables the first slots of each group a
 * machine counts. The strip functions draw a slot by picking one at random and keeping it with a
 * chance set by its weight. A forced pattern, read through the ForcedReelPattern hook, can name
 * the symbol a cell must show. TLxReel holds a strip of symbols and, on every paint, steps its
 * motion and draws the symbol at Position with its neighbours above and below.
 */
#include "slots/lxreel.h"

#include "base/lxrandom.h"
#include "base/lxutils.h"

namespace lx {

// When set, it returns the forced pattern entry, an index into kForced. CurrentForcedPattern reads
// 0 while it is unset, and 0 means no pattern.
std::function<int32_t()> ForcedReelPattern;

namespace {

// One run of consecutive slots: slot FirstSlot+k gets identifier FirstID+k and hand code
// FirstHand+k, and every slot in the run shares Group, Texture and Weight.
struct TSymbolRange {
  int32_t FirstSlot, Count, FirstID;
  uint8_t Group;
  const char* Texture;
  int32_t FirstHand, Weight;
};

// Slots, identifiers and hand codes of the symbol groups.
constexpr TSymbolRange kRanges[] = {
    {1, 6, 1, grNormal, "REELITEM_NORMAL_", 31, 100},
    {11, 3, 11, grCherry, "REELITEM_CHERRY_", 41, 100},
    {21, 2, 21, grBar, "REELITEM_BAR_", 71, 100},
    {23, 4, 23, grBar, "REELITEM_BAR_", 73, 30},
    {31, 3, 31, grSeven, "REELITEM_SEVEN_", 51, 10},
    {41, 3, 41, grEmpty, "REELITEM_EMPTY_", 0, 100},
};

// First slot of each counted group: NORMAL, CHERRY, BAR, SEVEN, EMPTY.
constexpr int32_t kGroupFirstSlot[5] = {1, 11, 21, 31, 41};
constexpr uint8_t kGroupBit[5] = {grNormal, grCherry, grBar, grSeven, grEmpty};
constexpr int32_t BonusSlot = 51;

// Slot 0 and every slot outside the ranges stay value-initialised, so their Group is 0, and
// SymbolGroupMasks relies on that to find a group's end. Example: the range that starts at 23
// fills slots 23 to 26 with identifiers 23 to 26, hand codes 73 to 76 and weight 30.
std::array<TReelSymbolDef, SymbolSlotCount + 1> BuildTable() {
  std::array<TReelSymbolDef, SymbolSlotCount + 1> table{};
  for (const TSymbolRange& r : kRanges) {
    for (int32_t k = 0; k < r.Count; ++k) {
      TReelSymbolDef& d = table[static_cast<size_t>(r.FirstSlot) + static_cast<size_t>(k)];
      d.SymbolID = r.FirstID + k;
      d.Group = r.Group;
      // The name's number counts within the group of ten slots (BAR_3 is slot 23).
      d.TextureName = r.Texture + IntToStr((r.FirstSlot + k) % 10);
      // EMPTY symbols have FirstHand 0, so each of their slots keeps hand code 0.
      d.LineHandCode = r.FirstHand == 0 ? 0 : r.FirstHand + k;
      d.Weight = r.Weight;
    }
  }
  // The bonus slot is the one entry whose identifier differs from its slot number: slot 51 carries
  // identifier 50.
  TReelSymbolDef& bonus = table[BonusSlot];
  bonus.SymbolID = 50;
  bonus.Group = grBonus;
  bonus.TextureName = "REELITEM_BONUS_1";
  bonus.LineHandCode = 91;
  bonus.Weight = 100;
  return table;
}

struct TForcedRow {
  const char* Text;
  uint16_t Cells;  // bit c set: cell c is forced (bit 0 unused); 0xFFFE: every cell
  int32_t Slot;    // or one of the machine's symbols below
};

// Bits for cells 4, 5 and 6, the cells that the LINE patterns force.
constexpr uint16_t Middle = (1 << 4) | (1 << 5) | (1 << 6);
constexpr uint16_t AllCells = 0xFFFE;
// A negative slot tells ForcedPatternSlot to return the pool symbol, bell symbol or collect stage
// passed to it.
constexpr int32_t PoolSlot = -1;
constexpr int32_t BellSlot = -2;
constexpr int32_t CollectSlot = -3;

constexpr TForcedRow kForced[ForcedPatternCount] = {
    {"-", 0, 0},
    {"1 BAR", Middle, 21},
    {"2 BAR", Middle, 22},
    {"3 BAR", Middle, 23},
    {"CHERRY LINE", Middle, 11},
    {"7 LINE", Middle, 31},
    {"POOL LINE", Middle, PoolSlot},
    {"POOL O", (1 << 2) | (1 << 4) | (1 << 6) | (1 << 8), PoolSlot},
    {"POOL CROSS", (1 << 1) | (1 << 3) | (1 << 5) | (1 << 7) | (1 << 9), PoolSlot},
    {"BELL LINE", Middle, BellSlot},
    {"COLLECT BAR", Middle, CollectSlot},
    {"ALL FRUIT", AllCells, 1},
    {"ALL CHERRY", AllCells, 11},
    {"ALL BAR", AllCells, 21},
    {"ALL 7", AllCells, 31},
};

}  // namespace

// Built on the first call and shared afterwards; index i describes slot i, for 1 to
// SymbolSlotCount.
const std::array<TReelSymbolDef, SymbolSlotCount + 1>& ReelSymbolTable() {
  static const std::array<TReelSymbolDef, SymbolSlotCount + 1> table = BuildTable();
  return table;
}

// For each counted group g, the first counts[g] slots of that group get the group's bit, stopping
// early at the first slot of another group. A BAR count of 8 therefore enables slots 21 to 26
// only, since slot 27 has Group 0. Slots that are not reached keep mask 0 and cannot be drawn, and
// the bonus slot is enabled whatever the counts.
std::array<uint8_t, SymbolSlotCount + 1> SymbolGroupMasks(const TSymbolCounts& counts) {
  std::array<uint8_t, SymbolSlotCount + 1> masks{};
  const auto& table = ReelSymbolTable();
  for (size_t g = 0; g < 5; ++g) {
    for (int32_t k = 0; k < counts[g]; ++k) {
      const int32_t slot = kGroupFirstSlot[g] + k;
      // Never beyond the slots the group has.
      if (slot > SymbolSlotCount || table[static_cast<size_t>(slot)].Group != kGroupBit[g]) break;
      masks[static_cast<size_t>(slot)] = kGroupBit[g];
    }
  }
  masks[BonusSlot] = grBonus;
  return masks;
}

// Kind 0, and slot 41 under any kind, use the symbol's own weight. Under kind 3, slot 11 and slots
// 31 to 33 get 30. Every other case gets 10.
int32_t StripAcceptWeight(int32_t kind, int32_t slot, int32_t weight) {
  if (kind == 0 || slot == 41) return weight;
  if (kind == 3 && (slot == 11 || (slot >= 31 && slot <= 33))) return 30;
  return 10;
}

// The chance that DrawStripSlot keeps a picked slot of this weight: 1 at 100 or more, 0 at 1 or
// less, and (w - 1) / 98 in between. A weight of 30 gives 29/98, about 0.30.
double StripAcceptChance(int32_t weight) {
  if (weight >= 100) return 1.0;
  if (weight <= 1) return 0.0;
  return static_cast<double>(weight - 1) / 98.0;
}

// True when at least one drawable slot carries a bit of kindMask; DrawStripSlot checks this before
// it starts looping.
bool StripCanFill(const std::array<uint8_t, SymbolSlotCount + 1>& masks, uint8_t kindMask) {
  // Slot 60 is never drawn (1..59).
  for (int32_t n = 1; n < SymbolSlotCount; ++n)
    if ((masks[static_cast<size_t>(n)] & kindMask) != 0) return true;
  return false;
}

// Rejection sampling: pick a slot at random, skip it unless its mask shares a bit with kindMask,
// then keep it outright at weight 100 or more, or else when a second draw falls below the weight.
// Otherwise pick again. Returns 0 only when no slot matches.
int32_t DrawStripSlot(int32_t kind, uint8_t kindMask,
                      const std::array<uint8_t, SymbolSlotCount + 1>& masks,
                      const std::array<int32_t, SymbolSlotCount + 1>& weights) {
  if (!StripCanFill(masks, kindMask)) return 0;
  for (;;) {
    const int32_t n = RandomRange(1, 60);
    if ((masks[static_cast<size_t>(n)] & kindMask) == 0) continue;
    const int32_t w = StripAcceptWeight(kind, n, weights[static_cast<size_t>(n)]);
    if (w >= 100) return n;
    const int32_t r = RandomRange(1, 99);
    if (r < w) return n;
  }
}

// The probability of each slot coming out of DrawStripSlot. Every pick is uniform and kept
// independently, so a slot's share is its keep chance divided by the sum over all matching slots.
// If nothing matches, or every chance is zero, all entries stay 0.
std::array<double, SymbolSlotCount + 1> StripDistribution(
    int32_t kind, uint8_t kindMask, const std::array<uint8_t, SymbolSlotCount + 1>& masks,
    const std::array<int32_t, SymbolSlotCount + 1>& weights) {
  std::array<double, SymbolSlotCount + 1> p{};
  double total = 0;
  for (int32_t n = 1; n < SymbolSlotCount; ++n) {
    const auto i = static_cast<size_t>(n);
    if ((masks[i] & kindMask) == 0) continue;
    p[i] = StripAcceptChance(StripAcceptWeight(kind, n, weights[i]));
    total += p[i];
  }
  if (total > 0)
    for (double& v : p) v /= total;
  return p;
}

const char* ForcedPatternText(int32_t entry) {
  return entry >= 0 && entry < ForcedPatternCount ? kForced[entry].Text : "";
}

// The slot a forced pattern puts on a cell. It is 0 when the entry is 0 or out of range, the cell
// lies outside 1 to 15, or the pattern does not cover the cell. ALL FRUIT puts slot 11 on cell 1
// and slot 1 elsewhere; ALL BAR puts slot 22 on cell 4 and slot 21 elsewhere.
int32_t ForcedPatternSlot(int32_t entry, int32_t cell, int32_t poolSymbol, int32_t bellSymbol,
                          int32_t collectStage) {
  if (entry <= 0 || entry >= ForcedPatternCount || cell < 1 || cell > 15) return 0;
  const TForcedRow& row = kForced[entry];
  if ((row.Cells & (1u << cell)) == 0) return 0;
  if (entry == 11) return cell == 1 ? 11 : 1;   // ALL FRUIT
  if (entry == 13) return cell == 4 ? 22 : 21;  // ALL BAR
  if (row.Slot == PoolSlot) return poolSymbol;
  if (row.Slot == BellSlot) return bellSymbol;
  if (row.Slot == CollectSlot) return collectStage;
  return row.Slot;
}

int32_t CurrentForcedPattern() {
  return ForcedReelPattern ? ForcedReelPattern() : 0;
}

// ---- TLxReelItemInfo ----

TLxReelItemInfo::TLxReelItemInfo(TLxComponent* owner) : TLxImage(owner) {
  HitTest = false;
}

// ---- TLxReel ----

TLxReel::TLxReel(TLxComponent* owner) : TLxImage(owner) {
  Clip = true;
}

void TLxReel::ResetReel() {
  // At rest at once: a reset during a spin must not leave a reel that waits for nothing.
  Spinning = false;
  Settling = false;
  Speed = 0;
  Position = 0;
  // Target centres one item in the reel, and the strip moves on by one item once the offset passes
  // Threshold. Example: a 300-pixel reel with 100-pixel items rests at offset 100 and moves on
  // past 150.
  Target = TruncDiv(Height() - ItemHeight, 2);
  Threshold = TruncDiv(Height(), 2);
  Offset = Target;
}

void TLxReel::StartSpin() {
  ResetReel();
  // This gives 80 frames of slowing before settling starts; HurryStop cuts what remains to at most
  // 30.
  Speed = 80;
  Spinning = true;
  Settling = false;
  SpinFrames = 0;
}

void TLxReel::HurryStop() {
  if (Speed > 30) Speed = 30;
}

// Null when the strip is empty or Position lies outside it.
TLxReelItemInfo* TLxReel::CurrentSymbol() const {
  if (Position < 0 || Position >= static_cast<int32_t>(Strip.size())) return nullptr;
  return Strip[static_cast<size_t>(Position)];
}

// Starting a blink hides the symbol first; ending a blink leaves it shown.
void TLxReel::SetSymbolBlink(bool value) {
  SymbolBlink = value;
  FBlinkCounter = 0;
  FCurrentVisible = !value;
}

void TLxReel::ForceRest() {
  Spinning = false;
  Settling = false;
  Speed = 0;
  Offset = Target;
}

// Called once per painted frame. While not settling, the speed drops by one per frame, and once a
// spinning reel reaches 0 it settles. Settling moves 4 per frame, or exactly the remaining 1 to 3
// when that close below Target, and stops when Offset equals Target. An Offset above Target keeps
// moving at 4 until the wrap below brings it back under.
void TLxReel::StepMotion() {
  if (Spinning) ++SpinFrames;
  if (Speed > 0) {
    if (!Settling) --Speed;
    if (Spinning && Speed < 1) Settling = true;
    if (Settling) {
      if (Offset == Target) {
        Spinning = false;
        Settling = false;
        Speed = 0;
      } else if (Offset + 1 == Target) {
        Speed = 1;
      } else if (Offset + 2 == Target) {
        Speed = 2;
      } else if (Offset + 3 == Target) {
        Speed = 3;
      } else {
        Speed = 4;
      }
    }
    Offset += Speed;
  }
  // Symbols scroll downward. Passing Threshold makes the strip's previous entry the current one,
  // wrapping from 0 to the last, and lifts the offset by one item. With an empty strip count - 1
  // is -1, which the next line turns back to 0.
  if (Offset > Threshold && ItemHeight > 0) {
    const int32_t count = static_cast<int32_t>(Strip.size());
    Position = Position == 0 ? count - 1 : Position - 1;
    if (Position < 0) Position = 0;
    Offset -= ItemHeight;
  }
}

void TLxReel::DrawSymbol(TLxReelItemInfo* symbol, int32_t top) {
  if (!symbol) return;
  symbol->SetLeft(Left());
  symbol->SetTop(top);
  symbol->Paint();
}

void TLxReel::Paint() {
  TLxImage::Paint();
  // Motion is stepped before drawing, so each frame shows the new position. The previous strip
  // entry is drawn one item above, the current one at Offset (hidden in the off phase of a blink),
  // and the next one below.
  StepMotion();
  const int32_t count = static_cast<int32_t>(Strip.size());
  if (count == 0) return;
  const auto at = [this](int32_t i) { return Strip[static_cast<size_t>(i)]; };
  DrawSymbol(at(Position == 0 ? count - 1 : Position - 1), Top() + Offset - ItemHeight);
  if (SymbolBlink && ++FBlinkCounter >= FBlinkPeriod) {
    FBlinkCounter = 0;
    FCurrentVisible = !FCurrentVisible;
  }
  if (FCurrentVisible) DrawSymbol(at(Position), Top() + Offset);
  DrawSymbol(at(Position + 1 >= count ? 0 : Position + 1), Top() + Offset + ItemHeight);
}

}  // namespace lx
