#pragma once

// The dependency-injection container: register with a ContainerBuilder, Build() a LifetimeScope, resolve
// through IObjectResolver.
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/ContainerException.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/IScopeModule.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/LifetimeScope.h"
