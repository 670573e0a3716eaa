# Read by ctest after the test binaries' own lists. The longest of their tests get a high cost (as GameKill
# does in CMakeLists.txt), so a run without timings of its own yet (a fresh build, as in CI) starts them
# first and they run beside the others, instead of starting near the end and running on alone.
set_tests_properties(PlaythroughTest.AFreshGameIsPlayedToTheEndOfTheLastHouse
                     SoakTest.HundredsOfAnsweredEventsLeaveNoErrorNoHangAndNoGrowingMemory
                     PROPERTIES COST 1000)
