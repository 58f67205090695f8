#pragma once
// The widgets in one include, for game code: canvas and scaler, rect transforms, graphics (image,
// text, custom meshes), canvas groups, controls (button, toggle and group, input field), scroll views
// and the paging view, layout groups and fitters, pointer events, raycasts and the event system, and
// the small builders of UI made in code (Build.h).
// The renderer uses DrawList.h and TextMetrics.h; tests and scripts use Automation.h.
#include "platform/widgets/Build.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/HorizontalPager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/Raycast.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
