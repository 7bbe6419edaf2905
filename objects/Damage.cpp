#include "objects/Damage.h"

#include "objects/BluePlayer.h"
#include "objects/Enemy.h"
#include "objects/WormEnemy.h"

void hurtObject(GameObject& obj, int amount)
{
    if (auto* player = dynamic_cast<BluePlayer*>(&obj)) {
        player->takeDamage(amount);
    } else if (auto* enemy = dynamic_cast<Enemy*>(&obj)) {
        enemy->hp -= amount;
        enemy->wasHit = 1;
        enemy->flashFrames = Enemy::hitFlashFrames;
    }
}

void hurtByBeam(Enemy& enemy, int amount)
{
    enemy.hp -= amount;
    enemy.flashFrames = Enemy::hitFlashFrames;
}

void hurtWormSegment(WormEnemy& worm, int segment, int amount)
{
    worm.hp -= amount;
    worm.wasHit = 1;
    worm.hitSegment = segment;
    worm.flashFrames = Enemy::hitFlashFrames;
}

void strikePlayer(BluePlayer& player, int amount, AEVec2 push)
{
    player.takeDamage(amount);
    player.knockBack(push);
}
