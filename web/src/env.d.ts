// Files the bundler hands over as their address.
declare module '@engine-wasm?url' {
  const url: string;
  export default url;
}
declare module '*?url' {
  const url: string;
  export default url;
}
