#pragma once
// The engine in one include, for game code: objects, components, transforms, routines, scenes,
// templates, resources, application, input, camera, light, meshes, materials, render textures,
// particles, animator, audio, physics, editor hooks, binding sources and component pools. The frame
// driver (Runtime.h) and the world (World.h) are for the program and tests. See each header for its
// guarantees.
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Editor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Input.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
