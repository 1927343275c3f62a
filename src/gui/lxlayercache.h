// The static layer of a frame: the part of the tree that paints first and looks the same frame
// after frame (a scene's background and its unchanging panels and captions) is composed once
// into a screen-sized picture and then drawn with one copy.
//
// The layer is the longest run of controls, in paint order from the root, whose own paint is
// static (TLxCustomControl::AppendStaticLook) and that neither blink, count down to hiding nor
// run a transition. Their looks together form the layer's key; a picture is composed once the
// key has stayed the same for a few frames (a layer that keeps changing costs nothing extra, and
// art drawn at another size has been given its scaled copy, so that the picture holds what
// painting draws from then on) and reused while the key stays the same. Anything that changes a
// control of the layer (moved, shown, hidden, recoloured, another texture or caption, new pictures
// in its texture, an effect started) changes the key. Controls of the layer still run their
// per-frame counters; only their painting is replaced by the copy, which gives exactly the pixels
// they would paint on the frame's cleared back buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/lxclasses.h"

namespace lx {

class TLxLayerCache : private TLxLayerPass {
 public:
  // Frames the layer is painted the same before it is composed.
  static constexpr int32_t PaintsBeforeCompose = 3;

  // Renders the tree as root->Render() does, with the static layer taken from the picture
  // where it can be. The back buffer must have been cleared for the frame.
  void Render(TLxCustomControl* root);

  bool Enabled = true;
  // What the last frame did: 0 painted the tree, 1 composed the layer, 2 copied it.
  int32_t LastUse() const { return FLastUse; }

 private:
  struct TLayer {
    std::string Key;
    TLxCustomControl* End = nullptr;  // the first control not in the layer; nullptr: none
    int64_t PaintedArea = 0;          // pixels painted by the layer's controls
  };
  static TLayer FindLayer(TLxCustomControl* root);
  void Finish() override;
  void CopyPicture();
  // Counts the frames the layer has stayed the same: the key before this frame and after it.
  void NoteKeyAfterFrame(const std::string& before, std::string after);

  std::unique_ptr<TLxDeviceTexture> Picture;
  std::string PictureKey;    // the key the picture was composed for; empty: none
  std::string LastKey;       // the key after the last frame
  int32_t SteadyFrames = 0;  // frames in a row that began and ended with LastKey
  bool Composing = false;
  int32_t FLastUse = 0;
};

}  // namespace lx
