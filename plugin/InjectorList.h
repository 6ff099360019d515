// The injectors the thread's printer specification runs at every injection
// point, in list order.
#pragma once

// Registers the factory of the injector list with the printer
// specification. Called once at load.
void RegisterInjectors();
