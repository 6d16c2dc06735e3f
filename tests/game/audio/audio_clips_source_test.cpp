/*
 * Checks how a scene's catalogue is published through Instance and that the field table pairs each
 * name with the right member. The scene test loads scenes in turn and reads Instance after each
 * load. The table test writes through the member pointers and reads back through the plain
 * members, so a swapped entry shows up as a wrong clip name.
 */
#include "game/audio/AudioClipsSource.h"

#include <gtest/gtest.h>

#include "tests/game/audio/SoundFixture.h"

namespace {

using game::AudioClipsSource;

class AudioClipsSourceTest : public SoundFixture {
 protected:
  AudioClipsSourceTest() {
    // Two catalogues in one scene let the test tell that the first one created is published and
    // the second leaves it alone.
    rt.scenes().Register("TwoCatalogues", [](engine::Scene& scene) {
      scene.Create("Sounds").AddComponent<AudioClipsSource>();
      scene.Create("MoreSounds").AddComponent<AudioClipsSource>();
    });
  }
};

TEST_F(AudioClipsSourceTest, FirstOfASceneIsPublishedAndTheNextSceneTakesOver) {
  rt.LoadSceneNow("TwoCatalogues");
  ASSERT_TRUE(AudioClipsSource::Instance);
  AudioClipsSource* first = AudioClipsSource::Instance.get();
  EXPECT_EQ(first->name(), "Sounds");

  // Instance has to turn empty with the old scene although nothing replaces it, and first must not
  // be used after this load.
  rt.LoadSceneNow("Menu");  // no catalogue there
  EXPECT_FALSE(AudioClipsSource::Instance);

  rt.LoadSceneNow("TwoCatalogues");
  ASSERT_TRUE(AudioClipsSource::Instance);
  EXPECT_EQ(AudioClipsSource::Instance->name(), "Sounds");
  // The name would also match the catalogue of the first load, so the scene's address shows that
  // this one belongs to the live scene.
  EXPECT_EQ(&AudioClipsSource::Instance->gameObject().scene(), &rt.activeScene());
}

TEST_F(AudioClipsSourceTest, FieldTableNamesEachOfTheEighteenFieldsInOrder) {
  const std::vector<std::string_view> expected = {"MainMenuClip",
                                                  "GamePlayClip",
                                                  "GenericButtonClip",
                                                  "LockedButton",
                                                  "LevelFailedClip",
                                                  "LevelSuccessClip",
                                                  "typewritterEfect",
                                                  "Grab",
                                                  "PlayButtonClick",
                                                  "DoorOpen",
                                                  "CowMuh",
                                                  "CleanDirt",
                                                  "RunningWater",
                                                  "CutCrop",
                                                  "PlaceFood",
                                                  "EggFring",
                                                  "WhistleBlow",
                                                  "TroughtStick"};
  auto& catalogue = rt.activeScene().Create("Sounds").AddComponent<AudioClipsSource>();
  std::vector<std::string_view> names;
  for (const auto& field : AudioClipsSource::ClipFields()) {
    names.push_back(field.name);
    // Each clip carries the name of its field, which lets the last loop see which member the entry
    // really wrote.
    catalogue.*(field.member) = Clip(std::string(field.name), 0.1);
  }
  // Comparing whole vectors covers order and count as well as spelling.
  EXPECT_EQ(names, expected);
  // Each entry reaches the field of its own name.
  const std::vector<std::pair<engine::AudioClipPtr, std::string>> byField = {
      {catalogue.MainMenuClip, "MainMenuClip"},
      {catalogue.GamePlayClip, "GamePlayClip"},
      {catalogue.GenericButtonClip, "GenericButtonClip"},
      {catalogue.LockedButton, "LockedButton"},
      {catalogue.LevelFailedClip, "LevelFailedClip"},
      {catalogue.LevelSuccessClip, "LevelSuccessClip"},
      {catalogue.typewritterEfect, "typewritterEfect"},
      {catalogue.Grab, "Grab"},
      {catalogue.PlayButtonClick, "PlayButtonClick"},
      {catalogue.DoorOpen, "DoorOpen"},
      {catalogue.CowMuh, "CowMuh"},
      {catalogue.CleanDirt, "CleanDirt"},
      {catalogue.RunningWater, "RunningWater"},
      {catalogue.CutCrop, "CutCrop"},
      {catalogue.PlaceFood, "PlaceFood"},
      {catalogue.EggFring, "EggFring"},
      {catalogue.WhistleBlow, "WhistleBlow"},
      {catalogue.TroughtStick, "TroughtStick"}};
  for (const auto& [clip, name] : byField) {
    // Fatal, because the next line dereferences the clip.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
  }
}

}  // namespace
