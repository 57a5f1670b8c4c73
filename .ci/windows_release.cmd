@echo off
rem Runs README.txt's steps on the release's Windows zip as a Windows user
rem gets it, in cmd: unpacks the zip as Explorer's "Extract all" does, into
rem a new folder named after the zip, goes into the zip's folder there with
rem cd /d, runs the program and checks its 55 bytes and %ERRORLEVEL% 0; in
rem the folder that holds the zip, checks its sum against SHA256SUMS with
rem certutil -hashfile and with PowerShell's Get-FileHash. The hosted CI
rem runs it on Windows (.github/workflows/ci.yml).
rem
rem Usage: .ci\windows_release.cmd FOLDER   (the folder that holds the zip
rem                                           and SHA256SUMS)
setlocal EnableExtensions
if "%~1"=="" (
  echo usage: .ci\windows_release.cmd FOLDER 1>&2
  exit /b 2
)
set "downloads=%~f1"
set "zip="
for %%z in ("%downloads%\SieveOfEratosthenes-*-win32.zip") do set "zip=%%~nxz"
if not defined zip (
  echo windows_release: no SieveOfEratosthenes-*-win32.zip in %downloads% 1>&2
  exit /b 1
)
set "name=%zip:~0,-4%"
set "work=%TEMP%\windows_release"
if exist "%work%" rmdir /s /q "%work%"
mkdir "%work%" || exit /b 1

echo -- Extract all: %zip% into %downloads%\%name%
powershell -NoProfile -Command "Expand-Archive -LiteralPath (Join-Path $env:downloads $env:zip) -DestinationPath (Join-Path $env:downloads $env:name)" || exit /b 1

echo -- cd /d into the program's folder, the program, echo %%ERRORLEVEL%%
cd /d "%downloads%\%name%\%name%" || exit /b 1
SieveOfEratosthenes.exe > "%work%\report.txt"
echo %ERRORLEVEL%
if not "%ERRORLEVEL%"=="0" (
  echo windows_release: SieveOfEratosthenes.exe exited with %ERRORLEVEL% 1>&2
  exit /b 1
)
<nul set /p "=Prime numbers less than or equal to 14 : 2 3 5 7 11 13 " > "%work%\expected.txt"
for %%f in ("%work%\report.txt") do set "size=%%~zf"
if not "%size%"=="55" (
  echo windows_release: the report is %size% bytes, not 55 1>&2
  exit /b 1
)
fc /b "%work%\report.txt" "%work%\expected.txt" > nul || (
  echo windows_release: the report is not the expected line 1>&2
  type "%work%\report.txt" 1>&2
  exit /b 1
)

echo -- cd /d into the folder that holds the zip, type SHA256SUMS, certutil, Get-FileHash
cd /d "%downloads%" || exit /b 1
type SHA256SUMS
set "listed="
for /f "tokens=1,2" %%a in (SHA256SUMS) do if "%%b"=="%zip%" set "listed=%%a"
if not defined listed (
  echo windows_release: SHA256SUMS has no line for %zip% 1>&2
  exit /b 1
)
set "certutil_sum="
for /f "skip=1 delims=" %%h in ('certutil -hashfile %zip% SHA256') do if not defined certutil_sum set "certutil_sum=%%h"
set "certutil_sum=%certutil_sum: =%"
echo certutil: %certutil_sum%
if /i not "%certutil_sum%"=="%listed%" (
  echo windows_release: certutil gives %certutil_sum%, SHA256SUMS %listed% 1>&2
  exit /b 1
)
set "powershell_sum="
for /f "delims=" %%h in ('powershell -NoProfile -Command "(Get-FileHash $env:zip).Hash"') do set "powershell_sum=%%h"
echo Get-FileHash: %powershell_sum%
if /i not "%powershell_sum%"=="%listed%" (
  echo windows_release: Get-FileHash gives %powershell_sum%, SHA256SUMS %listed% 1>&2
  exit /b 1
)
rmdir /s /q "%work%"
echo windows_release: README.txt's steps hold for %zip%
