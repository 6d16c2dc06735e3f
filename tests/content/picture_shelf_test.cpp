/*
 * Asks for star pictures in one runtime and again in a second, comparing pointers to see what is
 * shared and pixels to see what is equal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/gameplay/InterfaceArt.h"
#include "engine/core/Runtime.h"

// Pictures drawn by code are drawn once per run: a level's restart shows the same ones again.
namespace {

TEST(PictureShelf, KeepsEachPictureForTheRunByNameAndSize) {
  // Held beyond the first run so that its address cannot be reused, which would make the
  // comparison with the next run's picture meaningless.
  std::shared_ptr<const engine::Sprite> first;
  {
    engine::Runtime run;
    first = content::gameplay::StarsPicture(3, 120, 40);
    EXPECT_EQ(content::gameplay::StarsPicture(3, 120, 40), first);
    EXPECT_NE(content::gameplay::StarsPicture(3, 240, 80), first)
        << "another size, another picture";
    EXPECT_NE(content::gameplay::StarsPicture(5, 120, 40), first) << "another count, another name";
    EXPECT_EQ(content::gameplay::StarsPicture(3, 240, 80)->width(), 240);
  }
  engine::Runtime next;
  const auto again = content::gameplay::StarsPicture(3, 120, 40);
  EXPECT_NE(again, first) << "a new run draws its own";
  EXPECT_EQ(again->pixels(), first->pixels()) << "the same picture all the same";
}

}  // namespace
