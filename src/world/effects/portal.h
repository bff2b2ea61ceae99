#pragma once

#include "core/audio/sound_records.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/scene/template.h"

/// Gives the portal's shader a small, blurred copy of the sky behind it, from each camera that sees the portal.
class CommandBufferPortal : public engine::Component {
public:
    static void describe(engine::Type<CommandBufferPortal>& type);

    void validate() const override;
    void awake() override;
    void onEnable() override { m_Cameras.clear(); }
    void onDisable() override { m_Cameras.clear(); }

private:
    /// The camera lets go of the buffer when this ends.
    struct Grab {
        engine::Ref<engine::Camera> camera;
        engine::CommandBuffer buffer;
        std::optional<engine::Texture> reduced;
        std::optional<engine::Texture> blurred;
    };

    void onWillRender(engine::Camera& camera);
    Grab& grabFor(engine::Camera& camera);

    const engine::Material* m_Material = nullptr;
    std::vector<std::unique_ptr<Grab>> m_Cameras;
};

/// Lets specks drift out of a portal, reusing those that have faded.
class PortalParticleSpawner : public engine::Component {
public:
    static void describe(engine::Type<PortalParticleSpawner>& type);

    void validate() const override;
    void awake() override { _spawnTime = _spawnRate > 0 ? 1 / _spawnRate : 0; }
    void onEnable() override { _spawnTimer = 0; }
    void update() override;
    void onDisable() override;

private:
    struct Item {
        engine::Ref<engine::Object> _object;
        float _life = 0;
        engine::Vec2 _velocity{0};
    };

    void moveAndRetire();
    void spawn();
    engine::Ref<engine::Object> parkedOrNew();

    const engine::Template* _particlePrefab = nullptr;
    /// Particles per second.
    float _spawnRate = 0;
    float _lifeTime = 1;
    /// The least and the most.
    engine::Vec2 _startSpeed{0};
    float _spawnOffset = 0;
    float _spawnTimer = 0;
    float _spawnTime = 0;
    std::vector<Item> _activeObjects;
    std::vector<Item> _spawnedObjects;
};

/// An area whose sides are joined: the cat leaves by one and comes back in by the other.
class PortalLooper : public engine::Component {
public:
    static void describe(engine::Type<PortalLooper>& type);

    bool activeLooper = true;

    void onTriggerExit(engine::Collider& other) override;

private:
    SingleSoundData _portalSound;
};

/// Marks the surface of a portal.
class PortalMaterialController : public engine::Component {};
