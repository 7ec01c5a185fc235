// The keyboard buffer and the key services, through the scripted machine.
#include "pc/services/keyboard.h"

#include <gtest/gtest.h>

#include "host/scripted/scripted_backend.h"
#include "pc/bell.h"

namespace {

using platform::ScriptedMachine;

TEST(Keyboard, ExtendedKeyReadsAsZeroOnce) {
  ScriptedMachine m;
  m->Key(0, 0);  // an arrow key
  m->Key(50, 'x');
  EXPECT_EQ(ReadKeyChar(), 0);
  EXPECT_FALSE(KeyWaiting()) << "nothing more is queued for an extended key";
  EXPECT_EQ(ReadKeyChar(), 'x');
}

TEST(Keyboard, HostCharactersArriveAsCodePage437) {
  ScriptedMachine m;
  m->Type(0, "é ß ñ\u20ac!");  // the euro sign has no code page 437 byte
  const uint8_t expected[] = {130, 32, 225, 32, 164, '!'};
  for (uint8_t code : expected) EXPECT_EQ(ReadKeyChar(), code);
  EXPECT_FALSE(KeyWaiting());
}

TEST(Keyboard, FullBufferDropsTheSixteenthKeyWithABell) {
  ScriptedMachine m;
  m->Type(0, "abcdefghijklmnop");  // 16 keys
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(platform::BellCount(), 1u);
  std::string got;
  while (KeyWaiting()) got.push_back(static_cast<char>(ReadKeyChar()));
  EXPECT_EQ(got, "abcdefghijklmno");
}

TEST(Keyboard, UsedUpScriptEndsTheWaitCleanly) {
  ScriptedMachine m;
  m->Key(10, 'a');
  EXPECT_EQ(ReadKeyChar(), 'a');
  EXPECT_THROW(ReadKeyChar(), platform::ScriptEnded);
}

}  // namespace
