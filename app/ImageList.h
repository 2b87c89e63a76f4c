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
    ":/pictures/tool_link.svg",   ":/pictures/tool_readstatus.svg", ":/pictures/tool_download.svg",
    ":/pictures/tool_upload.svg", ":/pictures/tool_firmware.svg",   ":/pictures/led_green.svg",
    ":/pictures/led_red.svg",     ":/pictures/tool_delete.svg",     ":/pictures/tool_language.svg",
};
