// The printer description as the view model consults it: the capabilities
// and model capabilities of the process-wide printer specification, and its
// permission for the flipped same-up layout. Each can be replaced for the
// process (a settings interface driven by a richer description, and tests),
// and given back with null / -1.
#pragma once

class ISystemCapabilities;
class IModelCapabilities;

// The replacement when set, else the printer specification's; null when
// neither exists.
ISystemCapabilities* ViewModelSystemCapabilities();
IModelCapabilities* ViewModelModelCapabilities();
bool ViewModelSameUpFlippedAllowed();

// Not owned; the caller keeps the object alive while it is set.
void SetViewModelSystemCapabilities(ISystemCapabilities* capabilities);
void SetViewModelModelCapabilities(IModelCapabilities* capabilities);
// 0 refused, 1 allowed, -1 the printer specification's flag.
void SetViewModelSameUpFlipped(int allowed);
