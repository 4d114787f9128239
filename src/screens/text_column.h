// A column of texts laid out by what they take: an optional heading where the card put it, then
// the paragraphs one under the other from the heading down, each as high as its lines, a gap
// apart. Where they take more than the column, the paragraphs' font steps down, never below
// card_fit::kMinTextSize window pixels. Lays out again whenever the words, the column or its scale
// change (a language, a window shape, the card's arrangement).
#pragma once

#include <string>

#include "platform/scene.h"

class TextColumn : public platform::Behaviour {
 public:
  float gap = 16;  // between two texts, in the column's design units

  void update() override;

 private:
  void layOut(float pixelsPerUnit);
  std::string madeOf(float pixelsPerUnit) const;
  std::string mLaidOut;  // what the last layout was made of
};
