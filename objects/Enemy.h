// The common base of the five enemies: hit points, the wander / chase / attack machine with its
// ranges and line of sight, and the spray of cells when hurt.
#pragma once

#include "objects/GameObject.h"
#include "world/ElementType.h"
#include "world/WorldSize.h"

enum class EnemyKind : int { Grunt = 0, Insect = 1, Mage = 2, Turret = 3, Worm = 4 };
enum class EnemyState : int { Wander = 0, Chase = 1, Attack = 2 };

// What each kind's init sets.
struct EnemyStats {
    AEVec2 size;
    float moveSpeed;
    int hp;
    float attackRange;
    float detectRange;
    EnemyKind kind;
    // Above 0, the enemy keeps to its post (where it was placed): until roused it wanders only
    // this far from it in x and y.
    float postReach = 0;
    // A post-keeping enemy is roused for good once it sees the player this close or loses a hit
    // point; then it roams the whole world like any other.
    float wakeRange = 0;
};

class Enemy;

// The object as an enemy, or null when it is another kind.
Enemy* asEnemy(GameObject* obj);

class Enemy : public GameObject {
public:
    ~Enemy() override = default;

    virtual void init() = 0;
    virtual void chase(float dt, CellularMatrix& grid, ObjectList& objects) = 0;
    virtual void attack(double dt, CellularMatrix& grid, CellParticleSystem& particles,
                        ObjectList& objects) = 0;
    virtual void moveTo(double dt, AEVec2 target, CellularMatrix& grid) = 0;
    // The kind's own action: the insect's spit, the turret's shot, the mage's spell.
    virtual void special(ObjectList& objects, CellParticleSystem& particles, CellularMatrix& grid,
                         float dt) = 0;

    // The enemy's box centred at p touches a solid cell.
    bool isBlockedAt(AEVec2 p, const CellularMatrix& grid) const;
    // Edges included.
    bool touchesPlayer(const ObjectList& objects) const;
    void updateAIState(ObjectList& objects, const CellularMatrix& grid);
    void wander(float dt, CellularMatrix& grid);
    bool hasLineOfSight(AEVec2 from, AEVec2 to, const CellularMatrix& grid) const;
    bool inRange(float range, const GameObject& target) const;
    // Within reach of the post while the enemy keeps to it, anywhere in the world otherwise.
    AEVec2 pickWanderTarget() const;
    bool keepsToPost() const { return postReach > 0 && !roused; }
    // Rouses a post-keeping enemy that sees the player within its wake range or has been hurt.
    void watchFromPost(const ObjectList& objects, const CellularMatrix& grid);
    // Only sand, blood, water and lava fly; other materials make no particle.
    void spawnCellParticle(CellParticleSystem& particles, AEVec2 p, AEVec2 velocity,
                           ElementType material, int colourIndex);
    // Five drops of blood when hurt; at death, deactivates and bursts into 25 cells of the material
    // and colour.
    void bleed(double dt, CellParticleSystem& particles, AEVec2 p, ElementType material,
               int colourIndex);
    // Takes the kind's stats and comes alive, facing left, at rest where it was placed.
    void applyStats(const EnemyStats& stats);
    // Wanders, chases or attacks as the state says.
    void actOnState(double dt, ObjectList& objects, CellParticleSystem& particles,
                    CellularMatrix& grid);
    // Clamps the position into the world rectangle.
    void keepInsideWorld();
    // Free flight (insect, mage): faces the target and steps toward it unless the step is blocked.
    void flyTowards(double dt, AEVec2 target, const CellularMatrix& grid);

    // Frames left of the glow that shows a hit; each step counts one down.
    int flashFrames = 0;
    static constexpr int hitFlashFrames = 6;

    static constexpr float worldWidth = world::width;
    static constexpr float worldHeight = world::height;
    static constexpr float cellPixels = world::cellSize;
    // Timers add up steps of 1/60 s in single precision, which falls a hair short of whole seconds
    // (60 steps make 0.9999997); this slack lets a one-second timer run out after 60 steps.
    static constexpr float timerSlack = 0.001f;
    // A point clamped into the world's pixels, [0, 1439] x [0, 899]: where sprays start.
    static AEVec2 clampToWorldPixels(AEVec2 p);

    bool alive = false;
    bool onGround = false;
    EnemyKind enemyKind = EnemyKind::Grunt;
    int hp = 0;
    int wasHit = 0;
    EnemyState state = EnemyState::Wander;
    float moveSpeed = 0;
    float gravity = 9.8f;
    float horizontalSpeed = 0;
    float verticalSpeed = 0;
    AEVec2 newPosition{0, 0};
    float attackRange = 0;
    float detectRange = 0;
    float wanderTimer = 0;
    AEVec2 wanderTarget{0, 0};
    bool canAttack = true;
    bool facingRight = false;
    AEVec2 post{0, 0};
    float postReach = 0;
    float wakeRange = 0;
    int hpAtPost = 0;
    bool roused = false;

protected:
    Enemy() { kind = ObjectKind::Enemy; }
    explicit Enemy(AEVec2 startPosition)
    {
        position = startPosition;
        kind = ObjectKind::Enemy;
        active = true;
    }
};
