#include "economy/inventory/inventory_installer.h"

#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/di/container.h"

namespace plumerin {

void InventoryInstaller::InstallBindings(Container& container) {
    container.Resolve<SignalBus>().Declare<InventoryItemIncreasedSignal>();
    container.Bind<IInventoryController, InventoryController>().To<InventoryController>().AsSingle();
    // Created at start, since its clocks are checked every frame from the first.
    container.Bind<ILivesDataHandler, LivesDataHandler>().To<LivesDataHandler>().AsSingle().NonLazy();
    container.Bind<IMaxLivesProvider>().To<MaxLivesProvider>().AsSingle();
}

}  // namespace plumerin
