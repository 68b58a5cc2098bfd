// The running client of a Java host, which drives it through the class SelvarEngine.
#pragma once

class KGameApp;

namespace java {

// Null before SelvarEngine.start and after SelvarEngine.stop. For the render thread.
KGameApp* RunningApp();

}  // namespace java
