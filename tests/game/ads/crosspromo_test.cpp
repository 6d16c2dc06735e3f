/*
 * Runs the cross-promotion panel of a MonetizationManager frame by frame, with an AdServer
 * supplying both the configuration document and the picture. A test puts what it needs on the
 * server, starts the manager, opens the panel, and then runs frames and looks up the panel's parts
 * by name in the scene. The server has to be set up before the fetch it is meant to answer, and
 * the helpers that reach into a part need an open panel. Picture tests mix frames with short real
 * sleeps, because the download does not run on the frame loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "AdServer.h"
#include "AdsFixture.h"
#include "TestPictures.h"
#include "content/ads/CampaignArt.h"
#include "engine/core/Time.h"
#include "engine/render/PngWriter.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using game::MonetizationManager;
using Json = nlohmann::json;

// The campaign picture as PNG bytes.
std::string CampaignPng() {
  const auto sprite = content::ads::CampaignPicture();
  engine::RgbaImage image{sprite->width(), sprite->height(), sprite->pixels(), "campaign"};
  // The process id in the name keeps test processes that run at the same time from overwriting or
  // removing one another's file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("farmday-campaign-" + std::to_string(::getpid()) + ".png");
  engine::WritePng(image, path.string());
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

class CrossPromoTest : public AdsFixture {
 protected:
  // emplace adds a key only when it is absent, so an entry passed in by a test wins over these
  // defaults. A test that needs the title missing has to set the document itself.
  MonetizationManager& Start(Json document = Json::object()) {
    document.emplace("CompaignName", "Barnyard Race");
    document.emplace("CompaignURL", "https://store.example/barnyard");
    document.emplace("CompaignImgURL", server.url("/picture"));
    server.SetDocument(document.dump());
    return StartManager(server.url("/config"));
  }
  engine::GameObject* Part(const std::string& name) { return rt.FindByPath(name); }
  // False covers both a missing part and an inactive one, so it does not prove by itself that the
  // panel is open.
  bool Shown(const std::string& name) {
    engine::GameObject* part = Part(name);
    return part && part->activeInHierarchy();
  }
  engine::Image& Picture() { return *Part("CompaignImage")->GetComponent<engine::Image>(); }
  // Frames until the picture's download has ended (it runs on a worker thread).
  void WaitForThePicture() {
    // 600 frames with 2 ms of sleep give the worker at least 1.2 s of real time. Running out of
    // frames is not reported here, so the caller has to check overrideSprite afterwards.
    for (int frame = 0; frame < 600 && !Picture().overrideSprite; ++frame) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void Tap(const std::string& name) {
    // A failed ASSERT returns from this helper but not from the test that called it.
    const engine::UiResult result =
        rt.service<engine::UiSystem>().Click(*Part(name)->GetComponent<engine::Button>());
    ASSERT_TRUE(result.ok) << result.error;
  }
  AdServer server;
};

TEST_F(CrossPromoTest, ThePanelShowsTheTitleAndTheCloseButtonAfterFiveSecondsOfGameTime) {
  MonetizationManager& ads = Start();
  ads.ShowCrossPromo();
  Frame();
  EXPECT_EQ(Part("CompaignName")->GetComponent<engine::Text>()->text, "Barnyard Race");
  EXPECT_TRUE(Shown("DownloadButton"));
  // The two runs straddle the five-second mark: 4.9 s is just short of it, and 0.2 s more makes
  // 5.1 s.
  RunFor(4.9);
  EXPECT_FALSE(Shown("CloseCrossPromo"));
  RunFor(0.2);
  EXPECT_TRUE(Shown("CloseCrossPromo"));
  Tap("CloseCrossPromo");
  Frame();
  EXPECT_EQ(ads.OpenCrossPromoCount(), 0);
  EXPECT_EQ(Part("CrossPromoCanvas"), nullptr);
}

TEST_F(CrossPromoTest, AtALowerTimeScaleTheCloseButtonComesLater) {
  MonetizationManager& ads = Start();
  engine::Time::setTimeScale(0.5f);
  ads.ShowCrossPromo();
  // RunFor counts unscaled seconds. At half speed 9.8 s are 4.9 s of game time, and the next 0.4 s
  // bring it to 5.1 s.
  RunFor(9.8);
  EXPECT_FALSE(Shown("CloseCrossPromo"));
  RunFor(0.4);
  EXPECT_TRUE(Shown("CloseCrossPromo"));
}

TEST_F(CrossPromoTest, TheDownloadButtonOpensTheCampaignAndLeavesThePanelOpen) {
  MonetizationManager& ads = Start();
  ads.ShowCrossPromo();
  Frame();
  Tap("DownloadButton");
  EXPECT_EQ(rt.service<engine::Application>().opened(),
            std::vector<std::string>{"https://store.example/barnyard"});
  Frame();
  EXPECT_EQ(ads.OpenCrossPromoCount(), 1);
}

// The campaign address comes from the server: a local file or program is never handed on.
TEST_F(CrossPromoTest, ACampaignAddressNamingALocalFileOpensNothing) {
  // This address is in the document before the defaults are added, so it stays, while the name and
  // picture address are still filled in.
  MonetizationManager& ads = Start({{"CompaignURL", "file:///bin/sh"}});
  ads.ShowCrossPromo();
  Frame();
  Tap("DownloadButton");
  EXPECT_TRUE(rt.service<engine::Application>().opened().empty());
  Frame();
  EXPECT_EQ(ads.OpenCrossPromoCount(), 1);
}

TEST_F(CrossPromoTest, TwoOpeningsGiveTwoPanelsAndEitherCloseButtonClosesTheNewer) {
  MonetizationManager& ads = Start();
  ads.ShowCrossPromo();
  RunFor(5.1);  // the older panel's close button shows
  // Kept so that the panel left at the end can be identified, since both panels answer to the same
  // name.
  engine::GameObject* older = Part("CrossPromoCanvas");
  ads.ShowCrossPromo();
  Frame();
  EXPECT_EQ(ads.OpenCrossPromoCount(), 2);
  RunFor(5.1);
  // The older panel lies under the newer, so a tap cannot reach its button: press it directly.
  ASSERT_TRUE(Part("CrossPromoCanvas/CloseCrossPromo")->GetComponent<engine::Button>()->Press());
  Frame();
  EXPECT_EQ(ads.OpenCrossPromoCount(), 1);
  EXPECT_EQ(Part("CrossPromoCanvas"), older);
  ads.CloseCrossPromo();  // the newer is gone already: nothing
  Frame();
  EXPECT_EQ(ads.OpenCrossPromoCount(), 1);
}

TEST_F(CrossPromoTest, TheDownloadedPictureReplacesTheTemplatesWholeAndCentred) {
  server.SetPicture(CampaignPng());
  MonetizationManager& ads = Start();
  ads.ShowCrossPromo();
  Frame();
  // The template's sprite is taken before the download ends, to show later that the picture went
  // into overrideSprite and left sprite as it was.
  const auto templatePicture = Picture().sprite;
  ASSERT_TRUE(templatePicture);
  WaitForThePicture();
  const auto& picture = Picture().overrideSprite;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size(), glm::ivec2(512, 256));
  EXPECT_EQ(picture->pivot(), glm::vec2(0.5f));
  EXPECT_EQ(picture->pixelsPerUnit(), 100.0f);
  // PNG is lossless, so the pixels must come back exactly as they were drawn.
  EXPECT_EQ(picture->pixels(), content::ads::CampaignPicture()->pixels());
  EXPECT_EQ(Picture().sprite, templatePicture);
}

// Nothing that cannot be shown replaces the template's picture, and nothing is said.
TEST_F(CrossPromoTest, APictureThatCannotBeShownLeavesTheTemplatesSilently) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<html>not a picture</html>", "not an image"},
      {PngHeaderOnly(30000, 16), "30,000 pixels wide"},
      {"", "empty answer"},
  };
  for (const auto& [bytes, what] : cases) {
    SCOPED_TRACE(what);
    server.SetPicture(bytes);
    // A new runtime for each case keeps an earlier panel or its picture from affecting the next
    // result.
    FreshRun run;
    server.SetDocument(Json{{"CompaignImgURL", server.url("/picture")}}.dump());
    MonetizationManager& ads = MakeAdManager(run.rt, server.url("/config"));
    run.Frame();
    // Counted after the manager's first frame, so lines logged while starting up are not blamed on
    // the picture.
    const size_t lines = log.lines().size();
    ads.ShowCrossPromo();
    // No override is expected, so there is no event to wait for. The loop runs its full length, at
    // least 0.4 s of real time, to let a wrong result appear.
    for (int frame = 0; frame < 200; ++frame) {
      run.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine::Image& picture = *run.rt.FindByPath("CompaignImage")->GetComponent<engine::Image>();
    EXPECT_EQ(picture.overrideSprite, nullptr);
    EXPECT_TRUE(picture.sprite);
    EXPECT_EQ(log.lines().size(), lines);
    EXPECT_EQ(ads.OpenCrossPromoCount(), 1) << "the panel stays usable";
  }
}

TEST_F(CrossPromoTest, APanelClosedBeforeItsPictureArrivesLeavesNothingBehind) {
  server.SetPicture(CampaignPng());
  // The answer is held back for 300 ms so that the panel is closed while the download is still
  // going on. The loop below sleeps for at least 500 ms, which carries the frames past the late
  // answer.
  server.SetPictureDelay(std::chrono::milliseconds(300));
  MonetizationManager& ads = Start();
  ads.ShowCrossPromo();
  Frame();
  ads.CloseCrossPromo();
  for (int frame = 0; frame < 100; ++frame) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ads.OpenCrossPromoCount(), 0);
  EXPECT_EQ(Part("CompaignImage"), nullptr);
}

TEST_F(CrossPromoTest, AMissingTitleLeavesTheTitleEmptyAndThePanelGoesWithItsScene) {
  // Set directly because Start would add a title.
  server.SetDocument("{}");
  MonetizationManager& ads = StartManager(server.url("/config"));
  rt.scenes().Register("Next", [](engine::Scene&) {});
  ads.ShowCrossPromo();
  Frame();
  EXPECT_EQ(Part("CompaignName")->GetComponent<engine::Text>()->text, "");
  rt.RequestSceneChange("Next");
  Frame();
  Frame();
  // CloseCrossPromo was not called, so the count has to drop because the scene took the panel with
  // it.
  EXPECT_EQ(ads.OpenCrossPromoCount(), 0);
  EXPECT_EQ(Part("CrossPromoCanvas"), nullptr);
}

}  // namespace
