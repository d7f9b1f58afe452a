/*
 * Shows one of up to three child pictures, depending on whether the item is normal, selected or
 * disabled. The setters change a picture through replaceImage, which keeps the slot pointer and
 * the child list in step, and changes of state end in updateImagesVisibility, which leaves one
 * picture visible. Colour and opacity are handed on to the pictures both when they are added and
 * when they change.
 */
#include "eng/MenuItemImage.h"

#include "eng/Log.h"
#include "eng/Sprite.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return create(normalFile, selectedFile, std::string(), nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    return create(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Object* target, SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, SEL_MenuHandler selector) {
    Node* normal = Sprite::create(normalFile);
    MenuItemImage* item = createWithImages(normal, imageFromFile(selectedFile), imageFromFile(disabledFile));
    item->setTarget(target, selector);
    return item;
}

MenuItemImage* MenuItemImage::createWithImages(Node* normal, Node* selected, Node* disabled) {
    MenuItemImage* item = new MenuItemImage();
    item->init();
    item->autorelease();
    // A missing normal picture is replaced by a sprite without a texture, since the normal slot is
    // what the other states fall back on.
    item->setNormalImage(normal ? normal : Sprite::createWithTexture(nullptr));
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

Node* MenuItemImage::imageFromFile(const std::string& file) {
    // An empty name means no picture of its own for that state, and the normal one is shown
    // instead.
    if (file.empty()) return nullptr;
    return Sprite::create(file);
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(&normal_, image);
    // The normal picture alone sets the size, so the area in which Menu finds touches stays the
    // same when another picture is shown.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemImage::setSelectedImage(Node* image) { replaceImage(&selected_, image); }

void MenuItemImage::setDisabledImage(Node* image) { replaceImage(&disabled_, image); }

void MenuItemImage::replaceImage(Node** slot, Node* image) {
    // Setting the same picture again has to stop here, as it already has this item as its parent
    // and would trip the assertion below.
    if (image == *slot) return;
    if (image && image->getParent()) {
        ENG_ASSERT(false, "menu item image already has a parent");
        return;
    }
    if (image) {
        addChild(image);
        // With the anchor in the corner, pictures of different sizes line up at the item's lower
        // left.
        image->setAnchorPoint(Vec2(0, 0));
        image->setColor(color_);
        image->setOpacity(opacity_);
    }
    // This may delete the old picture, so the slot is overwritten before updateImagesVisibility
    // reads it.
    if (*slot) removeChild(*slot, true);
    *slot = image;
    updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility() {
    Node* shown = normal_;
    if (!isEnabled()) {
        // Disabled goes before selected: an item that is both, but has no disabled picture, shows
        // the normal one.
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Follows the base call because the choice of picture depends on what isEnabled answers.
    updateImagesVisibility();
}

void MenuItemImage::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setOpacity(opacity);
}

void MenuItemImage::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setColor(color);
}

std::string MenuItemImage::pictureFile() const { return normal_ ? normal_->pictureFile() : std::string(); }

}  // namespace eng
