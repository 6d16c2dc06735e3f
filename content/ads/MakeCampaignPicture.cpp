// Writes the campaign picture as a PNG: farmday-campaign-picture OUTPUT.png
#include <cstdio>
#include <exception>

#include "content/ads/CampaignArt.h"
#include "engine/render/PngWriter.h"

// Draws the campaign picture, copies its size, pixels and name into an RgbaImage and writes that
// to the path given as the single argument. It returns 0 on success, 1 with the message on stderr
// when drawing or writing throws a standard exception, and 2 for a wrong number of arguments, so a
// script can tell misuse from failure.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  try {
    const auto picture = content::ads::CampaignPicture();
    engine::RgbaImage image;
    image.width = picture->width();
    image.height = picture->height();
    image.pixels = picture->pixels();
    image.name = picture->name();
    engine::WritePng(image, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
