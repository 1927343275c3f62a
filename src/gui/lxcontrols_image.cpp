/*
 * TLxImage reports a static look only for its exact type. TLxScrollingImage clips itself, and on
 * each paint it moves DrawTop 30 pixels toward a target derived from the item index. SetTop shifts
 * that target by the same amount.
 */
#include "gui/lxcontrols_image.h"

#include <typeinfo>

namespace lx {

// Subclasses paint more (their own Paint) and are drawn every frame.
bool TLxImage::AppendStaticLook(std::string& key) const {
  return typeid(*this) == typeid(TLxImage) && AppendControlLook(key);
}

TLxImage::TLxImage(TLxComponent* owner) : TLxControl(owner) {
  SetAutosize(false);
}

TLxScrollingImage::TLxScrollingImage(TLxComponent* owner) : TLxImage(owner) {
  Clip = true;
}

void TLxScrollingImage::SetItemIndex(int32_t index) {
  if (index == FItemIndex) return;
  FItemIndex = index;
  // With index 3 and items 40 high, the target is 80 above Top.
  FTargetTop = Top() - (index - 1) * FItemHeight;
}

void TLxScrollingImage::SetTop(int32_t value) {
  FTargetTop += value - Top();
  TLxImage::SetTop(value);
}

void TLxScrollingImage::Paint() {
  constexpr int32_t scrollStep = 30;
  if (DrawTop > FTargetTop) DrawTop -= scrollStep;
  if (DrawTop < FTargetTop) DrawTop += scrollStep;
  TLxImage::Paint();
}

}  // namespace lx
