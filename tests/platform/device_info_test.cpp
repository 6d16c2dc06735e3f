/*
 * Checks that the device identifier is 32 lowercase hex digits, is stored in the runtime's
 * Settings so that it repeats, and gives way to one set by hand.
 */
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/services/Settings.h"

namespace {

TEST(DeviceInfo, TheIdentifierIsMadeOnceAndKeptUnlessOneIsGiven) {
  engine::Runtime rt;
  auto& device = rt.service<platform::DeviceInfo>();
  const std::string first = device.UniqueIdentifier();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(device.UniqueIdentifier(), first);
  EXPECT_EQ(rt.service<engine::Settings>().store().GetString("DeviceUniqueIdentifier"), first);

  engine::Runtime other;  // another install: another identifier
  EXPECT_NE(other.service<platform::DeviceInfo>().UniqueIdentifier(), first);

  device.SetIdentifier("given-id");
  EXPECT_EQ(device.UniqueIdentifier(), "given-id");
  EXPECT_FALSE(device.Model().empty());
  // rfind() from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(device.OperatingSystem().rfind("Linux ", 0), 0u);
}

}  // namespace
