// The per-printer default configuration of a new settings store: the default
// copies of twenty settings from the printer specification, the spooler, the
// driver and module information and the user's locale. It runs while the
// store initialises, after the printer data import and before every item is
// reset to its default, so these defaults become the current values; the
// printer data imported afterwards wins over them.
#pragma once

class DataStorage;

class CDataStorageConfigurator {
public:
    CDataStorageConfigurator() = default;
    virtual ~CDataStorageConfigurator() = default;

    // The nineteen steps in their order, on the calling thread's store. Only
    // default copies are written, except the media collection (item 95),
    // whose current value takes the default medium with change mode 3.
    // Nothing is reported: a setting that cannot be read is configured from
    // its construction value.
    void Configure();

private:
    void configureDataTypeEnableColourPreSets();
    void configureDataTypeEnableSNMP();
    void configureDataTypeEnableMailbox();
    void configureDataTypeHalftone();
    void configureDataTypeMediaCollection();
    void configureDataTypeCovers();
    void configureDataTypePaperSize();
    void configureDataTypeResolution();
    void configureDataTypeImageSmoothing();
    void configureDataTypeScale();
    void configureDataTypeWatermark();
    void configureDataTypeEnableBrightnessContrast();
    void configureDataTypeEnginePaperLimits();
    void configureDataTypeCurrentPrinterConfiguration();
    void configureDataTypeMailbox();
    void configureDataTypeSystemCapabilities();
    void configureDataTypePaperSizesCollection();
    void configureDataTypeDriverContext();
    void configureDataTypeTemplateCollection();
};

// Registers the default configuration with the store (called once when the
// library loads); every store initialised afterwards runs it.
void RegisterDefaultConfiguration();

// What the registration installs: a configurator run on the thread's store.
void RunDefaultConfiguration(DataStorage& store);
