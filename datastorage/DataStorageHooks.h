// What the settings store takes from the layers above it, registered at load
// by those layers: the view model it hands the text-valued operations to,
// the printer-data import and the per-printer default configuration of its
// initialisation. Without a registration the store does without: no view
// model (the handed-on operations answer false), no import, no default
// configuration.
#pragma once

class DataStorage;
class IDataModel;
class INewConstraintHandler;

// Makes the store's view model; the store owns and deletes what it returns.
using DataModelFactory = IDataModel* (*)(DataStorage* owner);
void SetDataModelFactory(DataModelFactory factory);
DataModelFactory GetDataModelFactory();

// Reads the printer data of the thread's printer into the thread's store
// (each value written with CHANGEMODE_DEFAULT); the result is not looked at.
using PrinterDataImporter = bool (*)();
void SetPrinterDataImporter(PrinterDataImporter importer);
PrinterDataImporter GetPrinterDataImporter();

// Writes the per-printer default copies into a store being initialised.
using DefaultConfigurationHook = void (*)(DataStorage& store);
void SetDefaultConfigurationHook(DefaultConfigurationHook hook);
DefaultConfigurationHook GetDefaultConfigurationHook();

// The constraint handler that the store's transactions and bulk changes
// consult: the process-wide printer specification's, unless a handler has
// been put in its place (null gives the printer specification's back). The
// replacement serves checks that need verdicts the renderer's handler never
// gives.
INewConstraintHandler* StoreConstraintHandler();
void SetStoreConstraintHandler(INewConstraintHandler* handler);
