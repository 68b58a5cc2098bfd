// The asset that points the client at the sandbox.
#include "sample/deployment.h"
#include "sample/world.h"

namespace sample {

void AddAppSettings(World& world) {
    const std::string text = FormatDeployment(DeploymentFor());
    world.AddAsset(Deployment::kAssetName, Bytes(text.begin(), text.end()));
}

}  // namespace sample
