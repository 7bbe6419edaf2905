/*
 * Free functions draw a grid world with no WorldStage: refreshGridTexture rebuilds the whole
 * texture from the grid on every call, drawGridTexture draws it at the camera's origin, and
 * drawParticles draws each flying cell as a 6-pixel quad.
 */
#include "scenes/WorldView.h"

#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/WorldTexture.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"

void refreshGridTexture(const CellularMatrix& grid, std::vector<u8>& pixels, AEGfxTexture*& texture)
{
    copyGridPixels(grid, pixels);
    // The old texture is released before the new one is made, and the caller's pointer is updated
    // through the reference. Each call therefore replaces the whole texture.
    AEGfxTextureUnload(texture);
    texture = AEGfxTextureLoadFromMemory(pixels.data(), static_cast<u32>(grid.getCols()),
                                         static_cast<u32>(grid.getRows()));
}

void drawGridTexture(AEGfxTexture* texture, const Camera& camera)
{
    AEVec2 origin = camera.getOrigin();
    Renderer::instance().drawTextureInWorld(0, texture, origin.x, origin.y, 1440, 900, camera);
}

void drawParticles(const CellParticleSystem& particles, const Camera& camera)
{
    for (const CellParticle* particle : particles.getParticles()) {
        const Element* element = particle->element;
        // Particle cell coordinates are scaled by 6 into world pixels, with no gap between quads.
        Renderer::instance().drawMeshInWorld(element->meshIndex, element->colourIndex,
                                             static_cast<float>(particle->x * 6),
                                             static_cast<float>(particle->y * 6), 6, 6, camera);
    }
}
