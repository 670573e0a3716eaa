/*
 * Switches a card between its phone image and a person's portrait, so that showing one hides the
 * other. Either pointer may be null and is then skipped, which lets a card with just one of the
 * two use the same call.
 */
#include "events/popups/PopupSpeaker.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "platform/engine/GameObject.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::events {

void ShowPopupSpeaker(platform::GameObject* phoneImage, ui::PersonPreviewView* personPreviewView,
                      int personId, bool isPhoneCall, bool isFirstPopup) {
    if (isPhoneCall) {
        if (phoneImage != nullptr) phoneImage->SetActive(true);
        if (personPreviewView != nullptr) personPreviewView->Hide(true);
        if (isFirstPopup) {
            if (core::SoundsManager* sounds = core::SoundsManager::Instance())
                sounds->PlaySound(core::SoundContainer::Instance().PhoneCall);
        }
        return;
    }
    if (phoneImage != nullptr) phoneImage->SetActive(false);
    if (personPreviewView != nullptr) {
        // The portrait is filled for the person before it is shown. The phone branch never reads
        // personId.
        personPreviewView->Initialize(personId);
        personPreviewView->Show();
    }
}

}  // namespace hw::events
