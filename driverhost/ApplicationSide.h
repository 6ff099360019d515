// The application's side of a job: what a settings dialog does before the
// job is printed. It keeps a settings store for the profile's printer on
// the calling thread, with the view model registered as the plug-in library
// registers it, applies settings through the store's IDataModel face, and
// writes the job's DEVMODE from the store: the public part (paper size and
// orientation travel only there), the core's part and the plug-in's private
// part. The job then hands that DEVMODE to the plug-in as any job's.
//
// The store and the objects it needs are this program's own: the plug-in
// library keeps its own copies behind its three exports, and the two sides
// meet only in the DEVMODE, as an application and a driver do.
#pragma once

#include <string>
#include <vector>

#include "CoreDevMode.h"
#include "IDataModel.h"
#include "Profile.h"
#include "WinTypes.h"

class DataStorage;

namespace driverhost {

class ApplicationSide {
public:
    ApplicationSide();
    // Releases the store and closes the printer.
    ~ApplicationSide();
    ApplicationSide(const ApplicationSide&) = delete;
    ApplicationSide& operator=(const ApplicationSide&) = delete;

    // Opens the profile's printer (the machine must have been set up from
    // it), makes the thread's store for it and takes the printer's DEVMODE
    // into the store, with the profile's copies, as a dialog starts from the
    // printer's defaults. False with `error` when the printer cannot be
    // opened.
    bool Open(const MachineProfile& profile, std::string& error);

    // The store's face for a settings user interface.
    IDataModel& Model();
    DataStorage& Store();

    // The job's DEVMODE from the store's current values: the core's
    // defaults for the printer, then the public and the core's part from
    // the store, and the plug-in's private part (PluginPartSize bytes)
    // behind them. False with `error` when the private part cannot be
    // written.
    bool WriteJobDevMode(std::vector<BYTE>& devmode, std::string& error);

    // The size of the private part the plug-in keeps behind the core's.
    static DWORD PluginPartSize();

private:
    HANDLE m_printer = nullptr;
    CoreDevModeSpec m_spec;
};

}  // namespace driverhost
