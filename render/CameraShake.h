// Jitters the attached camera for a while, then puts it back on its origin.
#pragma once

class Camera;

class CameraShake final {
public:
    static CameraShake& instance();

    // Shakes this camera from now on; any shake still running stops.
    void attach(Camera* camera);
    void start(float duration, float magnitude);
    void update(double dt);

private:
    CameraShake() = default;

    Camera* camera = nullptr;
    double duration = 0;
    float magnitude = 0;
    double elapsed = 0;
};
