#pragma once

// The reactive library in one include: streams, subjects, properties and the stream factories.
#include "platform/runtime/Observable.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/Unit.h"
