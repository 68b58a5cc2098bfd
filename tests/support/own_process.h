// For a test that must be the first in its process to meet something that the client reads or counts once a process
// and keeps, which no test can put back.
#pragma once

namespace support {

// True where the test may go on: in a run of this test alone, as CTest runs it. Anywhere else it runs the program
// again for this test alone, fails when that run fails (whose output comes before this one's), and gives false: the
// test ends there.
//
//     if (!support::InOwnProcess()) return;
bool InOwnProcess();

}  // namespace support
