// A menu item drawn by images: a normal one, a selected one shown while the
// item is pressed, and an optional disabled one shown while it is disabled
// (the normal image shows when there is none). The images are children of
// the item, anchored at its bottom-left corner; the item takes the normal
// image's content size. The item's colour and opacity apply to every image
// it holds, including images set later.
//
// Built from files, a missing picture gives an empty sprite (0 x 0), never
// null; an empty file name for the selected or disabled image means none.
#pragma once

#include <string>

#include "eng/MenuItem.h"

namespace eng {

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Object* target, SEL_MenuHandler selector);
    // Any nodes as images; a null normal image becomes an empty sprite.
    static MenuItemImage* createWithImages(Node* normal, Node* selected, Node* disabled = nullptr);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;

    std::string pictureFile() const override;

private:
    static Node* imageFromFile(const std::string& file);
    // Puts image in place of *slot: adds the new child, removes the old one.
    void replaceImage(Node** slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace eng
