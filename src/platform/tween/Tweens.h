#pragma once
// The tween module in one include: handles and options (Tween.h), the manager, float tweens,
// sequences and kills (TweenManager.h), transform tweens (TransformTweens.h), widget tweens
// (WidgetTweens.h) and the ease functions (Easing.h).
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetTweens.h"
