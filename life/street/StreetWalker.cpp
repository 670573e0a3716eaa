/*
 * Registers two passer-by templates under their keys; each builds a StreetWalker, slower than the
 * mover's default speed, with a child object that carries the mesh.
 */
#include "life/street/StreetWalker.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"

namespace hw::life {

void StreetWalker::RegisterTemplates(platform::TemplateRegistry& templates) {
    struct Look {
        const char* key;
        people::GenderType gender;
    };
    // The builder captures look by value, since it can run after this loop has ended; the key
    // points at a string constant, which stays valid.
    for (const Look look :
         {Look{kWalkerA, people::GenderType::Male}, Look{kWalkerB, people::GenderType::Female}})
        templates.Register(look.key, [look](platform::GameObject& root, const nlohmann::json*) {
            auto& walker = root.AddComponent<StreetWalker>();
            walker.genderType = look.gender;
            walker.speed = 1.1f;
            auto& renderer = platform::GameObject::Create("Body", &root.transform())
                                 .AddComponent<platform::MeshRenderer>();
            // Made anew for each walker built, so a change to one walker's material does not show
            // on another's.
            auto material = std::make_shared<platform::Material>("Standard", look.key);
            material->SetMainTexture("world/walker");
            renderer.SetSharedMaterial(material);
        });
}

}  // namespace hw::life
