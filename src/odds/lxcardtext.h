// Cards as text: a rank (A, 2..9, T or 10, J, Q, K) and a suit (C, D, H, S for suits 1 to 4),
// "JS", "TH", "10H", "2C"; a joker is "JOKER" (or "JK"). Letter case does not matter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lx {

// The card number 1..52, or 53 for a joker; 0 when the text is not a card.
int32_t ParseCard(std::string_view text);
// "JS", "TH", "JOKER"; "?" for a number that is not a card.
std::string CardText(int32_t card);

// The bytes of the game's bitmap fonts that show the suits (the font baker puts the suit
// symbols on code points Windows-1252 leaves free): clubs, diamonds, hearts, spades.
inline constexpr char kSuitGlyphs[4] = {'\x81', '\x8D', '\x8F', '\x90'};
// The deck's extra card as the screens name it: "JOKER", or "CHERRY" on the fruit deck, whose
// joker shows a cherry.
std::string JokerWord(bool cherry, bool plural = false);
// "K" + the spade symbol, "T" + the heart symbol, "JOKER": a card as the game's screens write it.
std::string CardGlyphs(int32_t card, bool cherry = false);
// What a hold of the cards in position order (bit i: cards[i]) asks of the player, in the
// screens' words: "HOLD K Q J T" with suit symbols, "HOLD ALL FIVE", "DRAW FIVE NEW CARDS",
// or, where a draw costs a bet and nothing is held on a hand that pays nothing, "A NEW DEAL".
std::string HoldWords(const std::array<int32_t, 5>& cards, uint32_t mask, bool newDeal,
                      bool cherry = false);

}  // namespace lx
