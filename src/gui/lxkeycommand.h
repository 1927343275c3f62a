// Keys and the commands they run: one table type for the main window and the machines, so that a
// key is added in one place, in one way.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lx {

template <class TOwner>
struct TLxKeyCommand {
  uint16_t Key;    // virtual key code; letters as upper-case codes
  uint8_t Shift;   // every bit must be held; other modifier bits are not tested
  bool Developer;  // acts only in developer mode
  void (*Run)(TOwner& owner);
};

// Runs the command of the key in the table; false when no command of the table acts.
template <class TOwner, size_t N>
bool RunKeyCommand(const TLxKeyCommand<TOwner> (&table)[N], TOwner& owner, uint16_t key,
                   uint8_t shift, bool developer) {
  for (const TLxKeyCommand<TOwner>& command : table) {
    if (command.Key != key || (shift & command.Shift) != command.Shift) continue;
    if (command.Developer && !developer) continue;
    command.Run(owner);
    return true;
  }
  return false;
}

}  // namespace lx
