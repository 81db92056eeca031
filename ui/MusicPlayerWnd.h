#pragma once
// The music player: plays one file at a time for the Music Settings window,
// which tells it which file to open, starts, stops and seeks it, sets its
// volume and polls it every 200 ms.
#include "platform/MusicStream.h"

#include <memory>
#include <string>

class wxWindow;

class CMusicPlayerWnd {
public:
    CMusicPlayerWnd();
    explicit CMusicPlayerWnd(std::unique_ptr<CMusicStream> stream);
    virtual ~CMusicPlayerWnd();
    CMusicPlayerWnd(const CMusicPlayerWnd&) = delete;
    CMusicPlayerWnd& operator=(const CMusicPlayerWnd&) = delete;

    void SetParentWindow(wxWindow* parent) { m_hParentWnd = parent; }
    void SetFileName(const std::string& path) { m_fileName = path; }
    // Replaces the current device with one for m_fileName (an empty name
    // opens none); m_canPlay tells whether the file can be played and the
    // reason is kept for LastError. The device's volume becomes m_volume.
    void Open();
    void Play();
    void Stop();
    // Closes the device; commands then do nothing until the next Open.
    void Close();
    void Seek(int positionMs);
    int GetPosition() const;
    int GetLength() const;
    // Held within 0..1000.
    void SetVolume(int volume);
    int GetVolume() const { return m_volume; }
    // True once the track started with Play has stopped by itself. The
    // decoder's position and length are not compared: many report an
    // unknown or inexact length.
    bool HasEnded() const;

    bool CanPlay() const { return m_canPlay; }
    const std::string& LastError() const { return m_lastError; }
    const std::string& FileName() const { return m_fileName; }

    wxWindow* m_hParentWnd = nullptr;
    int m_volume = 1000;
    bool m_canPlay = false;

private:
    std::unique_ptr<CMusicStream> m_stream;
    bool m_open = false; // a device is open
    std::string m_fileName;
    std::string m_lastError;
};
