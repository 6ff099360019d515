#include "DataStorageHooks.h"

#include <atomic>

#include "PrinterDriverSpecs.h"

namespace {

std::atomic<DataModelFactory> g_modelFactory{nullptr};
std::atomic<PrinterDataImporter> g_importer{nullptr};
std::atomic<DefaultConfigurationHook> g_configuration{nullptr};
std::atomic<INewConstraintHandler*> g_handler{nullptr};

}  // namespace

void SetDataModelFactory(DataModelFactory factory) { g_modelFactory.store(factory); }
DataModelFactory GetDataModelFactory() { return g_modelFactory.load(); }

void SetPrinterDataImporter(PrinterDataImporter importer) { g_importer.store(importer); }
PrinterDataImporter GetPrinterDataImporter() { return g_importer.load(); }

void SetDefaultConfigurationHook(DefaultConfigurationHook hook) { g_configuration.store(hook); }
DefaultConfigurationHook GetDefaultConfigurationHook() { return g_configuration.load(); }

INewConstraintHandler* StoreConstraintHandler() {
    if (INewConstraintHandler* handler = g_handler.load()) return handler;
    return CPrinterDriverSpecs::GetInstance()->GetConstraintHandler();
}

void SetStoreConstraintHandler(INewConstraintHandler* handler) { g_handler.store(handler); }
