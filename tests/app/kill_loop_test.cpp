/*
 * Runs the kill loop on the built game in a fresh folder and requires an empty failure text, at
 * least 30 kills and at least one acknowledged value.
 */
#include <gtest/gtest.h>

#include "tests/app/KillLoop.h"
#include "tests/engine/services/TempFolder.h"

// The short loop; bench/app/kill_loop runs the full 200 kills.
TEST(KillLoop, TwoCopiesKilledDuringSavesNeverLoseAnAcknowledgedValue) {
  TempFolder folder;
  // Log echo is off only while the loop runs.
  engine::Log::SetEchoToStderr(false);
  const killloop::Result result =
      killloop::Run(std::string(FARMDAY_BINARY_DIR) + "/farmday", folder.path(), 30, 20261224);
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(result.failure, "");
  EXPECT_GE(result.kills, 30);
  EXPECT_GT(result.acknowledged, 0) << "no copy ever answered: the kills came too early";
  RecordProperty("refusedAsInUse", result.refusedAsInUse);
  RecordProperty("killsDuringAWrite", result.killsDuringAWrite);
}
