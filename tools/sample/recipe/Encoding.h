#pragma once

#include "recipe/Film.h"

/// Sound and film files, made by ffmpeg and espeak-ng. A program that fails raises an exception.
namespace Kesto::Sample {

void saveSound(const std::vector<float>& samples, const std::filesystem::path&);
void saveSpeech(std::string_view html, std::string_view voice, const std::filesystem::path&);

struct FilmFormat {
    float seconds;
    int framesPerSecond;
    int smallWidth; ///< A spherical shot is saved a second time, this wide.
};

void saveFilm(const Film&, const Camera&, FilmFormat, const std::filesystem::path& folder);

} // namespace Kesto::Sample
