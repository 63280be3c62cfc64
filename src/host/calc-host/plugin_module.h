#pragma once

#include "plugin/calculos.h"

#include <QString>
#include <cstdint>
#include <string>

class QWidget;

namespace host {

/// The texts CallProc hands the plug-in besides the caption and the window.
struct Session {
    std::string database;
    std::string user;
    std::string password;
};

/// A plug-in library loaded with dlopen, and its five exports.
class PluginModule {
public:
    /// Loads the library and looks up its exports; throws std::runtime_error with the
    /// loader's message when it cannot be loaded or lacks one of them.
    explicit PluginModule(const std::string& path);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    const std::string& path() const { return path_; }
    QString description() const;
    QString category() const;
    int selectIcon() const { return selectIcon_(); }
    int categoryIcon() const { return categoryIcon_(); }

    /// Opens the module in `parent` (handed over as the window handle) through CallProc, with
    /// the caption, the module's id and the session's texts as host strings.
    void open(const QString& caption, QWidget* parent, std::int32_t id,
              const Session& session) const;

private:
    using WideExport = void(CALCULOS_CALL*)(CalcWideString*);
    using IconExport = int32_t(CALCULOS_CALL*)();
#if defined(__i386__)
    using CallProcExport = void(CALCULOS_CALL*)(CalcAnsiString, void*, int32_t, CalcAnsiString,
                                                CalcAnsiString, CalcAnsiString, CalcAnsiString,
                                                int32_t);
#else
    using CallProcExport = void (*)(CalcAnsiString, void*, int32_t, int32_t, CalcAnsiString,
                                    CalcAnsiString, CalcAnsiString, CalcAnsiString);
#endif
    using FreeExport = void (*)(CalcWideString);
    using LengthExport = uint32_t (*)(CalcWideString);

    void* symbol(const char* name) const;
    QString wideResult(WideExport function) const;

    std::string path_;
    void* handle_ = nullptr;
    WideExport description_ = nullptr;
    WideExport category_ = nullptr;
    IconExport selectIcon_ = nullptr;
    IconExport categoryIcon_ = nullptr;
    CallProcExport callProc_ = nullptr;
    FreeExport freeString_ = nullptr;
    LengthExport stringLength_ = nullptr;
};

/// The plug-in beside the program ("libcalculos.so" in `executableFolder`), else the one in
/// `installedFolder` (an installed program's library folder; none when empty), else the build
/// tree's (../lib/ from the program); the one beside the program when none exists.
std::string findPluginLibrary(const std::string& executableFolder,
                              const std::string& installedFolder = {});

} // namespace host
