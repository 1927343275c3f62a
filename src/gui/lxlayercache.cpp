#include "gui/lxlayercache.h"

#include <algorithm>

#include "shell/lxcore.h"

namespace lx {

namespace {

// Walks the tree in the order Render paints it and stops at the first control whose painting
// is not static. False when it stopped.
bool WalkStatic(TLxCustomControl* c, std::string& key, TLxCustomControl*& end,
                int64_t& paintedArea) {
  if (c->HideCountdown >= 0 || c->Blink() || c->InTransition) {
    end = c;
    return false;
  }
  AppendLook(key, c);
  const bool shown = c->Visible() && !c->BlinkHidden();
  AppendLook(key, shown);
  if (!shown) return true;
  if (!c->NoRender) {
    if (!c->AppendStaticLook(key)) {
      end = c;
      return false;
    }
    paintedArea += int64_t{std::max(c->Width(), 0)} * std::max(c->Height(), 0);
  }
  if (!c->PaintChildren) return true;
  for (int32_t i = 0; i < c->ControlCount(); ++i)
    if (!WalkStatic(c->Controls(i), key, end, paintedArea)) return false;
  return true;
}

}  // namespace

TLxLayerCache::TLayer TLxLayerCache::FindLayer(TLxCustomControl* root) {
  TLayer layer;
  WalkStatic(root, layer.Key, layer.End, layer.PaintedArea);
  AppendLook(layer.Key, layer.End);
  return layer;
}

void TLxLayerCache::Render(TLxCustomControl* root) {
  FLastUse = 0;
  TLxRenderDevice* device = Engine ? Engine->Device() : nullptr;
  // A frame rendered while another one is under way paints plainly.
  if (!root || !Enabled || !device || TLxCustomControl::ActiveLayerPass) {
    if (root) root->Render();
    return;
  }
  const TLayer layer = FindLayer(root);
  // Copying the picture costs about as much as painting one screen: a layer that paints less
  // is painted.
  const bool worthIt = layer.PaintedArea >= int64_t{Engine->Width} * Engine->Height;
  if (worthIt && layer.Key == PictureKey && Picture) {
    FLastUse = 2;
    CopyPicture();
    SkipPaint = true;
  } else if (worthIt && layer.Key == LastKey && SteadyFrames + 1 >= PaintsBeforeCompose) {
    if (!Picture) Picture = device->CreateTargetTexture(Engine->Width, Engine->Height);
    if (Picture) {
      FLastUse = 1;
      PictureKey.clear();
      Composing = true;
      SkipPaint = false;
      device->SetTarget(Picture.get());
      Engine->Clear(0);
    }
  }
  if (FLastUse == 0) {
    root->Render();
    NoteKeyAfterFrame(layer.Key, FindLayer(root).Key);
    return;
  }
  End = layer.End;
  // The layer ends when Render reaches its end, or else here, also when a paint throws.
  struct TEnd {
    TLxLayerCache* Cache;
    ~TEnd() {
      if (TLxCustomControl::ActiveLayerPass == Cache) {
        TLxCustomControl::ActiveLayerPass = nullptr;
        Cache->Finish();
      }
    }
  } endLayer{this};
  TLxCustomControl::ActiveLayerPass = this;
  root->Render();
  NoteKeyAfterFrame(layer.Key, FindLayer(root).Key);
  // A layer changed while it was being composed holds a picture of no one state.
  if (FLastUse == 1 && LastKey == layer.Key) PictureKey = layer.Key;
}

void TLxLayerCache::NoteKeyAfterFrame(const std::string& before, std::string after) {
  SteadyFrames = before == after && after == LastKey ? SteadyFrames + 1 : 0;
  LastKey = std::move(after);
}

void TLxLayerCache::Finish() {
  if (!Composing) return;
  Composing = false;
  Engine->Device()->SetTarget(nullptr);
  CopyPicture();
}

void TLxLayerCache::CopyPicture() {
  const int32_t w = Picture->Width(), h = Picture->Height();
  const TLxQuad quad = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  const TLxColor4 white = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  Engine->Device()->TexQuad(Picture.get(), TLxRect{0, 0, w, h}, quad, white, DrawOpOpaque, true);
}

}  // namespace lx
