/*
 * Turns errno values into reasons worded for people, chosen by what the failed call was doing.
 * Reasons is searched in order and the first row with the matching number is used, its wording for
 * the given use tried before its general one. The wording is passed through Tr under the system
 * context only when a reason is asked for, so the language in force at that moment applies. A
 * number with no row falls back to a template filled with the number and the system's strerror
 * text. Several numbers share one wording, such as EACCES and EPERM, or ENOSPC and EDQUOT.
 */
#include "system_errors.h"

#include <cerrno>
#include <cstring>

#include "translate.h"

namespace starbridge::text {

namespace {

// One row of the table: reading and creating may be null, and then the general wording serves that
// use as well; every row gives a general wording.
struct Reason {
    int error;
    const char* reading;   // a file being read
    const char* creating;  // a file, folder or socket being created or written
    const char* other;
};

// The failures a person can act on. A row whose reason does not depend on the use says it once.
constexpr Reason Reasons[] = {
    {ENOENT,       SB_TEXT("system", "文件不存在"),             SB_TEXT("system", "所在的文件夹不存在"),             SB_TEXT("system", "路径中的文件夹不存在")},
    {ENOTDIR,      nullptr,                                     nullptr,                                             SB_TEXT("system", "路径中的某一项不是文件夹")},
    {EACCES,       SB_TEXT("system", "没有读取这个文件的权限"), SB_TEXT("system", "没有在所在文件夹中写入的权限"), SB_TEXT("system", "没有权限")},
    {EPERM,        SB_TEXT("system", "没有读取这个文件的权限"), SB_TEXT("system", "没有在所在文件夹中写入的权限"), SB_TEXT("system", "没有权限")},
    {EROFS,        nullptr,                                     nullptr,                                             SB_TEXT("system", "所在的磁盘只能读取，不能写入")},
    {EISDIR,       nullptr,                                     nullptr,                                             SB_TEXT("system", "这是一个文件夹，不是文件")},
    {ENOSPC,       nullptr,                                     nullptr,                                             SB_TEXT("system", "磁盘空间不足")},
    {EDQUOT,       nullptr,                                     nullptr,                                             SB_TEXT("system", "磁盘空间不足")},
    {EFBIG,        nullptr,                                     nullptr,                                             SB_TEXT("system", "文件太大")},
    {ENAMETOOLONG, nullptr,                                     nullptr,                                             SB_TEXT("system", "文件名或路径太长")},
    {ELOOP,        nullptr,                                     nullptr,                                             SB_TEXT("system", "符号链接太多，或者链接指回了自己")},
    {ENXIO,        nullptr,                                     nullptr,                                             SB_TEXT("system", "这是套接字或没有接上的设备，不是文件")},
    {EMFILE,       nullptr,                                     nullptr,                                             SB_TEXT("system", "同时打开的文件太多")},
    {ENFILE,       nullptr,                                     nullptr,                                             SB_TEXT("system", "同时打开的文件太多")},
    {EIO,          nullptr,                                     nullptr,                                             SB_TEXT("system", "读写出错")},
    {EPIPE,        nullptr,                                     nullptr,                                             SB_TEXT("system", "读取输出的程序已经退出")},
    {EBADF,        nullptr,                                     nullptr,                                             SB_TEXT("system", "它已关闭")},
    {EADDRINUSE,   nullptr,                                     nullptr,                                             SB_TEXT("system", "地址已被占用")},
};

}  // namespace

std::string SystemErrorReason(int error, FileUse use)
{
    for (const Reason& known : Reasons) {
        if (known.error != error)
            continue;
        // With FileUse::Other the general wording is always taken. Example: ENOENT while creating
        // gives the creating wording, while ENOTDIR while reading finds a null and falls back to
        // the general one.
        const char* worded = use == FileUse::Reading ? known.reading : use == FileUse::Creating ? known.creating : nullptr;
        return Tr("system", worded ? worded : known.other);
    }
    // A number with no row, such as ECONNREFUSED, still gets a reason: its number and the system's
    // own text.
    return Fill(Tr("system", "系统错误（错误号 %1，%2）"), {std::to_string(error), std::strerror(error)});
}

}  // namespace starbridge::text
