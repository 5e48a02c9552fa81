#pragma once
// The SDK's load hook: run once per app run, before the first scene.
namespace Orvik {

class Runner {
  public:
    // Binds the facade's analytics reporter to the analytics facade and creates the object
    // "[AdsManager]" carrying the ads facade.
    static void Run();
};

}  // namespace Orvik
