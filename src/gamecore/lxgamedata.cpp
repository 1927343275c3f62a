/*
 * Implements the base data object. The constructor and ClearVisitStats each build a fresh
 * one-record statistics collection, and VisitStats points at its only record, which gathers the
 * visit's credit in, credit out and hand counts until AddStatisticsTo folds them into a player's
 * record. Load and Save hand the whole object to the stored-file routines under FileName.
 * SetBetLevels fills the ladder indexed from 1.
 */
#include "gamecore/lxgamedata.h"

#include "persistence/lxgamehands.h"

namespace lx {

TLxGameData::TLxGameData() : FVisitCollection(std::make_unique<TGamesStatictics>()) {
  // VisitStats points into FVisitCollection, which the member initializer has already created.
  VisitStats = FVisitCollection->Add();
}

TLxGameData::~TLxGameData() = default;

void TLxGameData::Load() {
  LoadStoredFile(*this, FileName);
}

void TLxGameData::Save() {
  SaveStoredFile(*this, FileName);
}

void TLxGameData::CountHand(std::string_view handId) {
  // The count goes up as unsigned and is cast back, so passing the int32 maximum wraps: 2147483647
  // is stored as -2147483648.
  if (TGameHand* row = VisitStats->FindOrAddHand(handId, true))
    row->Value = static_cast<int32_t>(static_cast<uint32_t>(row->Value) + 1u);
}

void TLxGameData::AddStatisticsTo(TGameStatictics& record) const {
  // Unsigned: the counters wrap around at 2^32 as the stored ones do.
  record.CreditIn += VisitStats->CreditIn;
  record.CreditOut += VisitStats->CreditOut;
  const TGameHands& hands = *VisitStats->GameHands;
  for (int32_t i = 0; i < hands.Count(); ++i) {
    const TGameHand* visit = hands.Items(i);
    if (TGameHand* row = record.FindOrAddHand(visit->HandIDStr, true))
      row->Value = static_cast<int32_t>(static_cast<uint32_t>(row->Value) +
                                        static_cast<uint32_t>(visit->Value));
  }
}

void TLxGameData::ClearVisitStats() {
  // Replacing the collection frees the old record, so VisitStats is fetched again at once; any
  // copy of the old pointer held elsewhere no longer refers to a live record.
  FVisitCollection = std::make_unique<TGamesStatictics>();
  VisitStats = FVisitCollection->Add();
}

uint32_t TLxGameData::CreditIn() const {
  return VisitStats->CreditIn;
}

void TLxGameData::SetCreditIn(uint32_t value) {
  VisitStats->CreditIn = value;
}

uint32_t TLxGameData::CreditOut() const {
  return VisitStats->CreditOut;
}

void TLxGameData::SetCreditOut(uint32_t value) {
  VisitStats->CreditOut = value;
}

void TLxGameData::SetBetLevels(const std::vector<int32_t>& levels) {
  if (levels.empty()) return;
  // Example: levels {1, 5, 10} give BetLevels {0, 1, 5, 10}, MinBet 1, MaxBet 10 and BetLevelCount
  // 3.
  BetLevels.assign(1, 0);
  BetLevels.insert(BetLevels.end(), levels.begin(), levels.end());
  MinBet = levels.front();
  MaxBet = levels.back();
  BetFromList = true;
}

}  // namespace lx
