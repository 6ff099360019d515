// The change mode of a write to the settings store, declared here without
// its values so that the printer description can pass it on without
// depending on the store. The store defines the values with the same
// underlying type: enum EChangeMode : int { CHANGEMODE_DIRECT = 0, ... }.
#pragma once

enum EChangeMode : int;
