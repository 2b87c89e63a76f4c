#pragma once

// The main window's image list: tool buttons and the link LED refer to its pictures by these indexes.
enum ImageListIndex {
    ImgLink = 0,
    ImgInspect = 1,
    ImgDownload = 2,
    ImgUpload = 3,
    ImgFirmware = 4,
    ImgLedGreen = 5,
    ImgLedRed = 6,
    ImgDelete = 7,
    ImgLanguage = 8,
    ImageListCount = 9
};

inline constexpr const char* ImageListPictures[ImageListCount] = {
    ":/pictures/tool_link.png",   ":/pictures/tool_readstatus.png", ":/pictures/tool_download.png",
    ":/pictures/tool_upload.png", ":/pictures/tool_firmware.png",   ":/pictures/led_green.png",
    ":/pictures/led_red.png",     ":/pictures/tool_delete.png",     ":/pictures/tool_language.png",
};
